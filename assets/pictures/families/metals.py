"""The 63 metals, from dull to fabulous.

A pickaxe shows six neighbours together, so within any six rows no form repeats.
"""

from items import jewels, ores
from items.shapes import Painter, placed, twinkle
from picture import Picture

# Form, body, accent.
METALS = [
    (ores.lump, "coal", "coal"),
    (ores.rubble, "clay", "sand"),
    (ores.slabs, "slate", "steel"),
    (ores.veined, "coal", "copper"),
    (ores.ingot, "tin", "tin"),
    (ores.studded, "moss", "steel"),
    (ores.stalagmites, "chalk", "sand"),
    (ores.columns, "lead", "steel"),
    (ores.nugget, "copper", "copper"),
    (ores.ammonite, "sand", "clay"),
    (ores.bubbles, "malachite", "jade"),
    (ores.cubes, "brass", "bronze"),
    (ores.shard, "basalt", "amethyst"),
    (ores.quicksilver, "silver", "lead"),
    (ores.ingots, "bronze", "bronze"),
    (ores.cluster, "quartz", "umber"),
    (ores.veined, "navy", "silver"),
    (ores.resin, "amber", "hide"),
    (ores.dendrite, "silver", "slate"),
    (ores.agate, "teal", "ice"),
    (ores.nugget, "gold", "gold"),
    (ores.geode, "umber", "amethyst"),
    (ores.rosette, "rosegold", "citrine"),
    (ores.ingot, "cobalt", "aqua"),
    (ores.needles, "lime", "moss"),
    (ores.twin, "garnet", "rose"),
    (jewels.pearl, "quartz", "patina"),
    (ores.meteorite, "lead", "amber"),
    (ores.ingots, "gold", "gold"),
    (ores.wand, "melon", "jade"),
    (jewels.cabochon, "navy", "ice"),
    (jewels.trillion, "citrine", "white"),
    (ores.hopper, "aurora", "magenta"),
    (ores.studded, "granite", "ruby"),
    (jewels.step_cut, "emerald", "white"),
    (ores.cubes, "mithril", "teal"),
    (ores.molten, "coal", "amber"),
    (jewels.marquise, "rose", "white"),
    (jewels.pear, "sapphire", "white"),
    (ores.dendrite, "venom", "night"),
    (jewels.heart, "ruby", "white"),
    (jewels.diamond, "ice", "white"),
    (ores.geode, "night", "aqua"),
    (jewels.octahedron, "magenta", "white"),
    (ores.ingots, "opal", "dusk"),
    (jewels.egg, "malachite", "gold"),
    (jewels.snowflake, "ice", "sapphire"),
    (jewels.flame, "fire", "citrine"),
    (jewels.round_cut, "dusk", "white"),
    (jewels.bolt, "citrine", "amber"),
    (jewels.eye, "garnet", "lime"),
    (jewels.crescent, "silver", "aqua"),
    (jewels.lotus, "rose", "emerald"),
    (jewels.split_core, "night", "venom"),
    (jewels.starstone, "sun", "white"),
    (jewels.comet, "ice", "sea"),
    (jewels.planet, "dusk", "gold"),
    (jewels.hourglass, "aurora", "gold"),
    (jewels.winged, "ruby", "quartz"),
    (jewels.galaxy, "cosmos", "rose"),
    (jewels.sun, "sun", "fire"),
    (jewels.crown, "sea", "gold"),
    (jewels.world_heart, "rainbow", "gold"),
]
FIRST_SPARKLING = 35
FIRST_GLOWING = 46
VIEW = 100


def _body(number, outline):
    form, body, accent = METALS[number - 1]
    painter = Painter(VIEW, outline, relief=6.5, body=body, accent=accent)
    layers = [painter.aura("body")] if number >= FIRST_GLOWING else []
    if number >= FIRST_SPARKLING:
        corners = placed([*twinkle(-38, -37, 11, "gold"), *twinkle(40, 39, 8, "gold")], flip=number % 2 == 0)
        layers.append(painter.paint(corners))
    layers.append(painter.figure(placed(form(), scale=0.98), rim=1.8))
    return painter.finish(*layers)


def pictures():
    for number in range(1, len(METALS) + 1):
        yield Picture(f"res{number}", 50, 50, _body(number, outline=3.8), (VIEW, VIEW), indexed=True)
        yield Picture(f"res{number}_30", 30, 30, _body(number, outline=4.4), (VIEW, VIEW), indexed=True)
