"""Points in, SVG path data out. Angles are degrees, clockwise."""

import math
import re


def xy(point):
    return f"{point[0]:.2f},{point[1]:.2f}"


def points_of(text):
    """Reads each "x,y" of a text, the short way to write an outline by hand. A point may go on: "x,y,size"."""
    return [tuple(map(float, point.split(","))) for point in re.findall(r"-?[\d.]+(?:,-?[\d.]+)+", text)]


def polar(degrees, rx, ry=None, centre=(0, 0)):
    """A point on a circle or an ellipse; 0 degrees is to the right of the centre."""
    angle = math.radians(degrees)
    return centre[0] + rx * math.cos(angle), centre[1] + (ry or rx) * math.sin(angle)


def edges(points):
    return list(zip(points, points[1:] + points[:1]))


def line(points):
    return "M" + "L".join(map(xy, points))


def polygon(points):
    return line(points) + "Z"


def oval(x, y, rx, ry=None):
    arc = f"a{rx:.2f} {ry or rx:.2f} 0 0 1 "
    across = 2 * round(rx, 2)
    return f"M{xy((x - rx, y))}{arc}{across} 0{arc}{-across} 0Z"


def star(tips, *radii, centre=(0, 0)):
    """A polygon that runs through `radii` once for each tip, from the top. One radius gives a regular polygon."""
    corners = radii * tips
    return polygon(polar(360 * i / len(corners) - 90, radius, centre=centre) for i, radius in enumerate(corners))
