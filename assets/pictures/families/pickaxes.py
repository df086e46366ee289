"""The 63 pickaxes, in nine classes of seven, and the silhouette of one that is not on sale."""

from items import fittings, heads
from items.shapes import Painter, placed, twinkle
from palette import IRON
from picture import Picture

# Arms are drawn in items.heads, the next three columns in items.fittings; the last four are materials.
PICKAXES = """
# left arm   right arm    haft     binding    ornaments             head      haft     trim     gem
# Made at the campfire
stone        cobble       branch   lashing    -                     granite   oak      hemp     red
stone        stone        plain    straps     -                     clay      pine     hide     red
flint        stone        bamboo   straps     -                     slate     moss     hemp     red
antler       antler       branch   straps     sprout                sand      walnut   hide     red
flint        adze         wrapped  lashing    feather               jade      pine     hemp     red
tusk         tusk         wrapped  lashing    feather               bone      cherry   red      teal
flint        flint        bone     straps     feather,spear         basalt    bone     red      amber
# From the village smithy
spike        spike        plain    collar     -                     iron      oak      steel    red
spike        adze         wrapped  collar     -                     copper    walnut   brass    red
spike        hammer       banded   riveted    ring                  lead      pine     iron     red
beak         adze         wrapped  riveted    ring                  bronze    cherry   patina   red
spike        axe          banded   collar     candle                steel     walnut   iron     brass
saw          hammer       gripped  riveted    knob                  iron      oak      copper   red
tipped       tipped       banded   riveted    spear,ring            steel     ebony    brass    red
# The engineers' guild
fork         hammer       piston   cog        -                     patina    hide     copper   amber
drill        hammer       gripped  riveted    ring                  steel     iron     amber    navy
saw          saw          piston   cog        knob                  red       coal     steel    citrine
beak         maul         banded   cog        candle,knob           cobalt    walnut   brass    amber
drill        boiler       piston   cog        ring                  silver    cherry   copper   aqua
fork         fork         twisted  boss       spear,knob            brass     coal     steel    emerald
drill        drill        piston   cog        orb,point             gold      navy     iron     aqua
# Knights and nobles
beak         axe          gripped  shield     spear,knob            silver    walnut   brass    navy
scrolled     hammer       turned   boss       ribbons,knob          rosegold  ebony    silver   teal
barbed       maul         gripped  shield     plume,ring            steel     coal     gold     red
fleur        fleur        twisted  lozenge    spear,bead            silver    navy     gold     sapphire
tipped       axe          turned   shield     horns,point           night     bone     gold     ruby
spike        spike        gripped  jewel      pendant,spear,knob    gold      cherry   silver   emerald
scrolled     scrolled     turned   heart      crown,ribbons,knob    silver    red      gold     ruby
# Gifts of forest and sea
leaf         toadstool    vine     boss       sprout,knob           leaf      walnut   gold     red
pincer       fin          bamboo   shell      pendant,bead          coral     bone     sand     aqua
sting        pincer       scaled   eye        horns,point           plum      ebony    brass    lime
antler       antler       vine     blossom    shards,pendant,bead   gold      chalk    gold     rose
tusk         barbed       bone     skull      horns,feather         bone      coal     red      ruby
narwhal      fin          twisted  shell      ribbons,bead          sea       teal     gold     mithril
leaf         leaf         braided  blossom    plume,pendant,point   venom     walnut   gold     magenta
# Cut from crystal
crystal      gemstone     turned   lozenge    shards,point          rose      plum     silver   magenta
druse        druse        gripped  jewel      spear,knob            amethyst  ebony    silver   rose
faceted      maul         glassy   boss       pendant,spear,bead    amber     citrine  bronze   ruby
crystal      crystal      twisted  jewel      crown,point           emerald   ebony    gold     lime
faceted      gemstone     sceptre  lozenge    orb,ribbons,point     sapphire  silver   gold     aqua
faceted      faceted      glassy   heart      crown,pendant,bead    ruby      garnet   gold     rose
druse        crystal      sceptre  starburst  shards,point          ice       navy     silver   aqua
# The elements
wave         wave         braided  shell      orb,bead              sea       navy     silver   aqua
magma        maul         vine     jewel      shards,point          moss      umber    gold     lime
bolt         bolt         piston   starburst  spear,point           citrine   navy     silver   aqua
wing         narwhal      twisted  boss       plume,ribbons,bead    mithril   teal     gold     jade
magma        magma        scaled   eye        horns,torch,point     coal      garnet   basalt   amber
icicles      icicles      glassy   starburst  shards,pendant,point  ice       aqua     silver   sapphire
flame        flame        braided  jewel      torch,ribbons,point   blaze     garnet   gold     amber
# Hoards of dragons and kings
runic        axe          sceptre  lozenge    horns,pendant,point   teal      ebony    gold     mithril
dragon_wing  dragon_wing  scaled   skull      horns,point           night     basalt   silver   magenta
dragon       fin          scaled   jewel      plume,ribbons,point   emerald   teal     gold     amber
barbed       barbed       braided  eye        torch,pendant,point   cosmos    night    silver   venom
runic        runic        sceptre  shield     crown,ribbons,bead    garnet    quartz   gold     amber
dragon       dragon_wing  scaled   eye        torch,pendant,point   ruby      garnet   gold     amber
dragon       dragon       sceptre  jewel      crown,pendant,bead    gold      teal     silver   emerald
# Relics of the sky
crescent     crescent     sceptre  boss       orb,point             silver    night    gold     amethyst
flame        wing         braided  heart      plume,point           blaze     red      gold     magenta
faceted      faceted      glassy   starburst  halo,pendant,point    aurora    dusk     silver   aqua
sunburst     sunburst     sceptre  boss       orb,ribbons,point     gold      quartz   gold     ruby
starry       starry       braided  starburst  orb,pendant,point     cosmos    night    gold     magenta
wing         wing         sceptre  heart      halo,ribbons,point    quartz    ice      gold     aqua
prismatic    prismatic    sceptre  starburst  halo,point            gold      quartz   gold     aqua
"""
FIRST_SPARKLING = 22
FIRST_GLOWING = 36
FIRST_RADIANT = 50
SILHOUETTED = 8
VIEW = 110

_ROWS = [row.split() for row in PICKAXES.strip().splitlines() if not row.startswith("#")]
_TWINKLES = [(-41, -6, 7), (-8, 45, 6), (44, 46, 6), (-47, -45, 5), (-48, 11, 4), (21, 46, 4)]


def _drawing(number):
    """The pickaxe leaning to the right. The first few are a little smaller than the rest."""
    left, right, haft, binding, ornaments = _ROWS[number - 1][:5]
    behind = [name for name in ornaments.split(",") if name != "-"]
    shapes = [shape for name in [*behind, haft] for shape in getattr(fittings, name)()]
    shapes += [*getattr(heads, right)(), *placed(getattr(heads, left)(), flip=True), *getattr(fittings, binding)()]
    return placed(placed(shapes, 14, -14, turn=45), scale=min(0.98, 0.94 + number * 0.004))


def _body(number, outline):
    head, haft, trim, gem = _ROWS[number - 1][5:]
    painter = Painter(VIEW, outline, relief=3.4, head=head, haft=haft, trim=trim, gem=gem)
    layers = []
    if number >= FIRST_GLOWING:
        layers.append(painter.aura("gem", rays=12 if number >= FIRST_RADIANT else 0))
    if number >= FIRST_SPARKLING:
        for x, y, size in _TWINKLES[:1 + (number - FIRST_SPARKLING) // 7]:
            layers.append(painter.paint(twinkle(x, y, size, "gem" if number >= FIRST_GLOWING else "gold")))
    return painter.finish(*layers, painter.figure(_drawing(number)))


def _silhouette():
    painter = Painter(VIEW, outline=2.2, relief=0)
    return painter.finish(painter.silhouette(_drawing(SILHOUETTED), IRON))


def pictures():
    view = (VIEW, VIEW)
    for number in range(1, len(_ROWS) + 1):
        yield Picture(f"kirka{number}", 50, 50, _body(number, outline=2.9), view, indexed=True)
        yield Picture(f"kirka{number}_110", 110, 110, _body(number, outline=2.2), view, indexed=True)
    yield Picture("kirka_not_availablex_110", 110, 110, _silhouette(), view, indexed=True)
