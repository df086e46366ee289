"""The mines with their thumbnails, the title scene and the logo."""

from random import Random

from picture import Picture
from scenery import land, lettering, mines, portals, title, works
from scenery.brush import shadow
from scenery.land import HEIGHT, OVERHANG, WIDTH
from svg import at, join

MINES = (mines.basic, mines.jungle, mines.rocky, mines.meadow, mines.mushroom, mines.northern, mines.crystal)


def _scene(name, body, **storage):
    """A scene as the screens place it: its middle 800 on the band, the rest going on past both sides."""
    return Picture(name, WIDTH + 2 * OVERHANG, HEIGHT, at(OVERHANG, 0, body), **storage)


def _thumbnail(name, body):
    return Picture(f"{name}_mini", 200, 120, body, (WIDTH, HEIGHT), indexed=True)


def _entrance(rng):
    """A mine's mouth in a knoll of its own, 400 by 320."""
    knoll = land.cliff(
        rng, "24,200 70,100 140,50 200,36 260,50 330,100 390,200", ("#756A74", "#6A6478"), cover="#74BC3F", foot=280
    )
    return join(
        shadow(200, 288, 190), knoll, at(200, 296, portals.timbered(rng)), at(196, 308, works.cart(rng), scale=0.8)
    )


def pictures():
    for number, draw in enumerate(MINES):
        # What lies past the sides has its own chances, so that the middle is drawn alike with or without it.
        body = draw(Random(number), Random(number + 100))
        yield _scene(f"Mine{number}", body, indexed=True, dithered=True)
        yield _thumbnail(f"Mine{number}", body)
    island = title.landscape(Random(1), Random(101))
    yield Picture("fon_main", WIDTH, HEIGHT, island, indexed=True)
    yield _thumbnail("fon_main", island)
    # The executable has room for one wide scene in full colour: the title, whose sunset would show the dithering.
    yield _scene("preloader_fon", title.scene(Random(1), Random(101)))
    yield Picture("mine", 200, 160, at(24, 22, _entrance(Random(2)), scale=0.82), (400, 320), indexed=True)
    yield Picture("logo", 500, 104, at(54, 7, lettering.logo(), scale=0.57), indexed=True)
