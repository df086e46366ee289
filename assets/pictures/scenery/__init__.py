"""Drawing code for the landscapes, the altars and two of the special shop's goods.

Things that stand are drawn with their foot at the origin, so up is negative y; `svg.at` puts them in place.
Whatever varies takes a seeded `random.Random`, so every run draws the same picture.
"""
