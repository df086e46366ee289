"""The mouths of the mines, each about 230 wide and 200 high around an opening of 140 by 125."""

from itertools import cycle

from geometry import oval, points_of, polar
from palette import CRYSTAL, ESSENCE, GOLD, IRON, OAK, OUTLINE, TIMBER, WHITE, light, mix, shade
from scenery import land, plants
from scenery.brush import LAMPLIGHT, cord, fade, glow, solid, sparkle
from scenery.geometry import box, rounded
from scenery.works import beam, crystal, gem, lantern, plate
from svg import at, clip, fill, inked, join, mirrored, part, stroke

SQUARE = "M-72 3L-66-130H66L72 3Z"
ARCH = "M-68 3V-70A68 68 0 0 1 68-70V3Z"
SNOW = "#F2F8FF"


def _tunnel(opening, colour=LAMPLIGHT):
    """The gallery behind `opening`: timber sets that recede towards a light."""
    drawn = [
        fill(opening, "#170E1A"),
        glow(4, -46, 84, mix(colour, "#B0301A", 0.35), 0.75),
        fade("M-75 4L-8-36H16L75 4Z", mix(colour, "#3A1E14", 0.35), "#3D2620"),
        glow(4, -46, 30, light(colour), 1),
    ]
    for size, dark in ((0.24, 0.3), (0.38, 0.48), (0.56, 0.66), (0.78, 0.8)):
        tone = mix(mix(colour, "#C2561C", 0.5), "#1E1018", dark)
        frame = "M-66 0L-60-128H60L66 0H54L50-98L34-114H-34L-50-98L-54 0Z"
        drawn.append(
            at(
                5 * (1 - size),
                -44 * (1 - size),
                fill(frame, tone),
                stroke("M54 0L50-98L34-114H-34L-50-98L-54 0", mix(tone, colour, 0.4), 1.8),
                scale=size,
            )
        )
    drawn.append(sparkle(38, -70, 4, light(colour)) + sparkle(-34, -56, 3, colour))
    return clip(opening, drawn, fade(box(-90, -150, 180, 80), ("#120A16", 0.9), ("#120A16", 0)))


def _hung_lanterns(reach, height, colour=LAMPLIGHT):
    return join(at(x, -height, cord("M0 0V12", IRON, 1.4, 0.9), at(0, 10, lantern(colour))) for x in (-reach, reach))


def _frame(rng, colour=OAK, flame=LAMPLIGHT):
    """Two braced posts before the gallery; the lintel is left to the caller."""
    return join(
        fill("M-96 0L-94-130H102L106 0Z", "#1A1026", 0.4),
        _tunnel(SQUARE, flame),
        (beam(rng, (side * 68, -88), (side * 32, -128), 13, shade(colour, 0.15)) for side in (-1, 1)),
        (beam(rng, (side * 68, -130), (side * 76, 2), 24, colour) for side in (-1, 1)),
        fill("M-81-122H81V-114H-81Z", OUTLINE, 0.3),
    )


def _arch(width, radius, count, block):
    """Calls block(path, centre) for each piece of the two jambs and of the round arch on them."""
    for side in (-1, 1):
        for top in (-34, -70):
            yield block(
                box(side * (radius + width / 2) - width / 2, top, width, 36, 4), (side * (radius + width / 2), top + 18)
            )
    for i in range(count):
        start, end = 180 + 180 * i / count, 180 + 180 * (i + 1) / count
        corners = ((start, radius), (start, radius + width), (end, radius + width), (end, radius))
        yield block(
            rounded([polar(*corner, centre=(0, -70)) for corner in corners], 4),
            polar((start + end) / 2, radius + width / 2, centre=(0, -70)),
        )


def timbered(rng):
    """Posts and a lintel under a sign of crossed picks."""
    planks = stroke("M-28-140V-196M-9-140V-196M10-140V-196M29-140V-196", shade(OAK, 0.65), 1.2)
    return join(
        _frame(rng),
        solid("M-52-144L-48-182Q0-204 48-182L52-144Z", shade(OAK, 0.35), planks, depth=3),
        mirrored(at(-16, -149, part("camp-pickaxe"), turn=48, scale=0.42)),
        beam(rng, (-118, -133), (118, -136), 25),
        plate(-68, -133, 22, 29),
        plate(68, -135, 22, 29),
        plate(-75, -22, 28, 13),
        plate(75, -22, 28, 13),
        _hung_lanterns(104, 122),
    )


def idol(rng):
    """A carved head whose jaws the miners have propped open."""
    stone, jade = "#6F8672", "#5CF0B4"
    scroll = stroke("M80-22H98V-42H84V-32H91M80-62H98V-82H84V-72H91", shade(stone, 0.6), 2.2)
    half = join(
        (
            at(0, -170, solid("M-13-30L-17-58L0-70L17-58L13-30Z", tone, depth=3), turn=turn, scale=size)
            for turn, size, tone in ((66, 1.55, "#B8893A"), (42, 1.22, "#3F8F7E"), (16, 1.02, "#B8893A"))
        ),
    )
    features = join(
        solid(oval(106, -150, 17, 20), "#C79A3E", inked(oval(106, -150, 7, 9), "#2E7F6C", 1.6)),
        solid(box(72, -122, 34, 124, 5), stone, scroll),
        inked("M20-160Q26-180 66-176Q70-152 40-153Z", "#16261F"),
        glow(44, -165, 34, jade, 0.7),
        gem(44, -164, 10, jade),
        solid("M10-176L16-190L76-196L82-180Q44-188 10-176Z", light(stone, 0.12), depth=3),
        solid("M2-120H23V-106Q12-102 2-106ZM24-120H44V-107Q34-103 24-107Z", "#E3DDB8", depth=2),
        solid("M44-120H64Q62-98 52-88Q46-100 44-120Z", "#E3DDB8", depth=2),
    )
    cheeks = mirrored(stroke("M62-144H82V-160M72-152V-146", shade(stone, 0.6), 2.2))
    return join(
        _tunnel(SQUARE),
        (beam(rng, (side * 62, -120), (side * 66, 2), 15) for side in (-1, 1)),
        mirrored(half),
        solid(rounded(points_of("-98,-118 -94,-190 -70,-208 70,-208 94,-190 98,-118"), 8), stone, cheeks, depth=6),
        mirrored(features),
        solid(box(-88, -134, 176, 17, 8), light(stone, 0.1), depth=3),
        solid("M-9-182H9L14-154Q26-152 23-139Q0-130-23-139Q-26-152-14-154Z", light(stone, 0.18), depth=3),
        land.cap(rng, points_of("-95,-188 -70,-208 -10,-210"), "#69B53A", 11),
        plants.vine(rng, -92, -186, 60),
        _hung_lanterns(118, 126),
    )


def frontier(rng):
    """Sun-bleached timber under a tin awning and a steer's skull."""
    wood, tin, bone = "#B98F62", "#6F9C9C", "#F6ECD2"
    ribs = (stroke(f"M{x * .86:.0f}-164L{x}-122", shade(tin, 0.4), 3) for x in range(-114, 120, 12))
    rust = fill("M-90-160q20 4 14 18t16 18h-50ZM60-124q-4-14 14-16t20-22l30 38Z", "#B8582A", 0.7)
    skull = join(
        mirrored(solid("M10-10C26-8 38-12 42-32C52-10 34 4 12 2Z", "#E3C896", depth=2)),
        solid("M-15-11Q0-19 15-11Q20 4 11 12L8 30Q0 35-8 30L-11 12Q-20 4-15-11Z", bone, depth=3),
        mirrored(fill(oval(8, 3, 4, 5), OUTLINE), fill(oval(3, 25, 1.4, 3), OUTLINE)),
    )
    return join(
        _frame(rng, wood),
        beam(rng, (-112, -124), (112, -124), 16, wood),
        _hung_lanterns(102, 116),
        solid("M-102-164L100-161L122-128L40-125L38-130L-122-126Z", tin, ribs, rust, depth=3),
        at(0, -168, skull),
    )


def burrow(rng):
    """A round wooden arch grown over with roses."""

    def stave(path, centre):
        return solid(path, shade(OAK, rng.uniform(0, 0.15)), inked(oval(*centre, 2), IRON, 1), depth=3)

    garland = [polar(angle, 90, centre=(0, -70)) for angle in range(212, 335, 15)]
    return join(
        _tunnel(ARCH),
        _arch(23, 62, 9, stave),
        (cord(f"M{side * 80}-104q{side * 12}-18 {side * 28}-14", IRON, 2.6) for side in (-1, 1)),
        _hung_lanterns(106, 118),
        (plants.foliage(rng, x, y, 14, 10, "#4F9F3E") for x, y in garland),
        (plants.flower(x + rng.uniform(-4, 4), y + 13, rng.choice(("#FF8FA8", WHITE, "#FF6F8C"))) for x, y in garland),
    )


def toadstool(rng):
    """A door cut in the stalk of a mushroom as big as a house."""
    stalk, cap, shine = "#8C7494", "#A82C62", "#7CF2DC"
    dome = "M-212-136C-216-190-110-244 0-244C116-244 214-190 208-132C170-164 90-176 0-176C-90-176-170-166-212-136Z"
    gills = join(
        stroke(f"M0-160L{x:.0f} {y:.0f}", "#2B5468", 1.6)
        for x, y in (polar(angle, 230, 42, (0, -146)) for angle in range(0, 360, 5))
    )
    spots = (
        solid(oval(*spot), "#E8A9C2", depth=2.5, edge=1.2, ink=shade(cap, 0.5))
        for spot in points_of(
            "-128,-200,24,12 -44,-222,27,11 48,-206,22,11 132,-196,23,12 -178,-168,12,7 -66,-192,11,5 92,-226,12,5 "
            "180,-166,11,7 0,-192,8,4"
        )
    )
    fibres = stroke(
        "M-92-10Q-98-60-78-130M-104-20Q-108-50-98-80M94-12Q100-60 80-128M40-140V-160M-30-142V-160",
        shade(stalk, 0.45),
        1.4,
    )
    frill = (
        "M-80-180Q-84-146-108-122Q-96-108-80-120Q-66-106-50-124Q-24-116 0-130Q24-116 50-124Q66-106 80-120"
        "Q96-108 108-122Q84-146 80-180Z"
    )
    underside = oval(-2, -146, 204, 34)
    return join(
        fade(underside, "#1F2A4A", "#2F6A7A", "#4FC4B8"),
        clip(underside, gills),
        stroke(underside),
        solid(
            "M-110 4C-146-14-118-62-98-100Q-84-130-84-160Q0-176 84-160Q84-130 98-100C118-62 146-14 112 4Q0 10-110 4Z",
            stalk,
            fibres,
            fade(box(-130, -176, 260, 90), ("#1A1036", 0.75), ("#1A1036", 0)),
            depth=9,
        ),
        solid(frill, light(stalk, 0.1), fade(frill, ("#1A1036", 0.7), ("#1A1036", 0))),
        solid(dome, cap, spots, depth=9, edge=2.4),
        at(0, 0, _tunnel(ARCH, shine), _arch(19, 62, 7, lambda path, _: solid(path, TIMBER, depth=3)), scale=0.88),
        _hung_lanterns(138, 128),
        at(-104, 6, plants.toadstools(rng, "#3FB8C8", shine)),
        (plants.tuft(rng, x, 8, "#3FA89C", size, 1.2) for x, size in points_of("-128,1.1 -78,.9 80,1 102,1.2")),
    )


def lodge(rng):
    """A gable of logs under deep snow."""
    wood = "#9A5F34"
    logs = (
        beam(rng, (-reach, y), (reach, y), 15, shade(wood, 0.25)) for y, reach in ((-176, 30), (-162, 58), (-148, 84))
    )
    log_end = solid(oval(0, 0, 11), "#E0B070", stroke(oval(0, 0, 6) + oval(0, 0, 2), wood, 1), depth=2)
    return join(
        _frame(rng, wood),
        logs,
        beam(rng, (-112, -131), (112, -131), 21, wood),
        land.icicles(rng, -54, 58, -121),
        glow(0, -160, 30),
        inked(oval(0, -160, 10), "#FFE08A", 2.4),
        stroke("M-10-160H10M0-170V-150"),
        mirrored(at(72, -131, log_end), beam(rng, (-2, -196), (132, -130), 15, wood)),
        _hung_lanterns(106, 122),
        land.cap(rng, points_of("-140,-134 -74,-172 0,-208 74,-172 140,-134"), "#B4C8EE", 12, 17),
    )


def geode(rng):
    """An arch of rune-cut stone, crowned with crystal."""
    glyphs = cycle(("M-5 5V-5H5V5H0V0", "M0-7L5 0L0 7L-5 0Z", "M-5-1L0-6L5-1M-5 6L0 1L5 6", "M-5-6H5L-5 6H5Z"))

    def block(path, centre):
        glyph = next(glyphs)
        return solid(path, "#625C9C", depth=3) + at(
            *centre, stroke(glyph, CRYSTAL, 5, 0.3), stroke(glyph, "#C8F8FF", 1.7)
        )

    crown = (
        crystal(*polar(turn - 90, 84, centre=(0, -70)), width, height, colour, turn)
        for turn, width, height, colour in (
            (-52, 20, 44, ESSENCE),
            (52, 20, 48, ESSENCE),
            (-20, 24, 56, "#F06BD0"),
            (22, 24, 54, "#F06BD0"),
            (-36, 16, 36, CRYSTAL),
            (37, 16, 34, CRYSTAL),
            (0, 32, 78, CRYSTAL),
        )
    )
    return join(
        glow(0, -170, 110, ESSENCE, 0.5),
        crown,
        _tunnel(ARCH, CRYSTAL),
        (beam(rng, (side * 60, -96), (side * 62, 2), 11, TIMBER) for side in (-1, 1)),
        beam(rng, (-62, -100), (62, -100), 11, TIMBER),
        _arch(28, 64, 7, block),
        (cord(f"M{side * 88}-100q{side * 10}-18 {side * 26}-14", GOLD, 2.6) for side in (-1, 1)),
        _hung_lanterns(112, 114, "#8FF0FF"),
        sparkle(-7, -214, 10),
    )
