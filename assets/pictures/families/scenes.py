"""The mines with their thumbnails, the title scene and the logos."""

from random import Random

from picture import Picture
from scenery import mines, title
from scenery.land import HEIGHT, WIDTH

MINES = (mines.basic,)


def pictures():
    for number, draw in enumerate(MINES):
        body = draw(Random(number))
        yield Picture(f"Mine{number}", WIDTH, HEIGHT, body)
        yield Picture(f"Mine{number}_mini", 200, 120, body, (WIDTH, HEIGHT))
    yield Picture("preloader_fon", WIDTH, HEIGHT, title.scene(Random(1)))
