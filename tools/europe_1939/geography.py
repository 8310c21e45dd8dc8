"""The hex grid of "Europe 1939" and the land and borders of September 1939.

Coasts come from the 1:50m country outlines of Natural Earth (public domain),
read as GeoJSON; the borders of 1939 are today's countries joined and
corrected by the overrides below. Every position is a hex of the grid:
columns run west to east, odd columns lie half a row lower.
"""

import json
import math

WIDTH = 120
HEIGHT = 60
WEST = -26.0
EAST = 58.0
NORTH = 71.0
SOUTH = 28.5
DLON = (EAST - WEST) / WIDTH
DLAT = (NORTH - SOUTH) / HEIGHT


def centre(x, y):
    """Latitude and longitude of the middle of hex (x, y)."""
    lon = WEST + (x + 0.5) * DLON
    lat = NORTH - (y + 0.5 + (0.5 if x % 2 else 0.0)) * DLAT
    return lat, lon


def hex_at(lat, lon):
    """The hex whose middle lies nearest to the point."""
    x = int(round((lon - WEST) / DLON - 0.5))
    x = max(0, min(WIDTH - 1, x))
    best = None
    for cx in (x - 1, x, x + 1):
        if not 0 <= cx < WIDTH:
            continue
        cy = int(round((NORTH - lat) / DLAT - 0.5 - (0.5 if cx % 2 else 0.0)))
        for yy in (cy - 1, cy, cy + 1):
            if 0 <= yy < HEIGHT:
                d = distance((lat, lon), centre(cx, yy))
                if best is None or d < best[0]:
                    best = (d, cx, yy)
    return best[1], best[2]


def distance(a, b):
    """Distance in degrees of latitude, east-west shrunk by the latitude."""
    mean = math.radians((a[0] + b[0]) / 2)
    return math.hypot(a[0] - b[0], (a[1] - b[1]) * math.cos(mean))


def neighbour(x, y, side):
    """Neighbour across side 0 NE, 1 SE, 2 SW, 3 NW (as the builder counts)."""
    odd = x % 2 != 0
    nx = x + (1 if side < 2 else -1)
    ny = (y if odd else y - 1) if side in (0, 3) else (y + 1 if odd else y)
    return nx, ny


def all_neighbours(x, y):
    """The six neighbours inside the map."""
    result = [neighbour(x, y, s) for s in range(4)] + [(x, y - 1), (x, y + 1)]
    return [(nx, ny) for nx, ny in result if 0 <= nx < WIDTH and 0 <= ny < HEIGHT]


class Outlines:
    """Country outlines by today's name, tested point by point."""

    def __init__(self, geojson_path):
        with open(geojson_path, encoding="utf-8") as f:
            data = json.load(f)
        self.countries = []
        for feature in data["features"]:
            geometry = feature["geometry"]
            if not geometry:
                continue
            polygons = geometry["coordinates"] if geometry["type"] == "MultiPolygon" else [geometry["coordinates"]]
            for polygon in polygons:
                if max(p[0] for p in polygon[0]) - min(p[0] for p in polygon[0]) > 180:
                    # An outline across the date line (Russia's far east):
                    # its western longitudes continue past 180 degrees east.
                    polygon = [[(p[0] + 360 if p[0] < 0 else p[0], p[1]) for p in ring] for ring in polygon]
                xs = [p[0] for p in polygon[0]]
                ys = [p[1] for p in polygon[0]]
                if max(xs) < WEST - 1 or min(xs) > EAST + 1 or max(ys) < SOUTH - 1 or min(ys) > NORTH + 1:
                    continue
                self.countries.append((feature["properties"]["name"], (min(xs), max(xs), min(ys), max(ys)), polygon))

    def country_at(self, lat, lon):
        for name, (x0, x1, y0, y1), polygon in self.countries:
            if x0 <= lon <= x1 and y0 <= lat <= y1 and inside_polygon(lon, lat, polygon):
                return name
        return None


def inside_ring(px, py, ring):
    inside = False
    j = len(ring) - 1
    for i in range(len(ring)):
        xi, yi = ring[i][0], ring[i][1]
        xj, yj = ring[j][0], ring[j][1]
        if (yi > py) != (yj > py) and px < (xj - xi) * (py - yi) / (yj - yi) + xi:
            inside = not inside
        j = i
    return inside


def inside_polygon(px, py, polygon):
    if not inside_ring(px, py, polygon[0]):
        return False
    return not any(inside_ring(px, py, hole) for hole in polygon[1:])


def inside_latlon(lat, lon, points):
    """Whether the point lies in the polygon given as (lat, lon) corners."""
    return inside_ring(lon, lat, [(p[1], p[0]) for p in points])


# Today's countries as the countries of 1939 (ids of the game's list).
TODAY = {
    "United Kingdom": 1, "Isle of Man": 1, "Guernsey": 1, "Jersey": 1, "Cyprus": 1, "N. Cyprus": 1, "Malta": 1,
    "Israel": 1, "Palestine": 1,
    "France": 2, "Monaco": 2,
    "Russia": 4, "Belarus": 4, "Ukraine": 4, "Georgia": 4, "Armenia": 4, "Azerbaijan": 4, "Kazakhstan": 4,
    "Turkmenistan": 4, "Uzbekistan": 4,
    "Germany": 5, "Austria": 5, "Czechia": 5, "Slovakia": 5,
    "Italy": 6, "San Marino": 6, "Vatican": 6,
    "Albania": 8, "Algeria": 9, "Latvia": 11, "Belgium": 12, "Bulgaria": 13, "Denmark": 16, "Faeroe Is.": 16,
    "Egypt": 17, "Estonia": 18, "Finland": 19, "Åland": 19, "Greece": 20, "Hungary": 21, "Iceland": 22,
    "Iran": 23, "Iraq": 24, "Kuwait": 24, "Ireland": 25, "Jordan": 26, "Libya": 27, "Lithuania": 28,
    "Luxembourg": 29, "Morocco": 30, "Netherlands": 31, "Norway": 32, "Poland": 33, "Portugal": 34,
    "Romania": 36, "Moldova": 36, "Saudi Arabia": 37, "Spain": 38, "Andorra": 38, "Sweden": 39,
    "Switzerland": 40, "Liechtenstein": 40, "Syria": 41, "Lebanon": 41, "Tunisia": 42, "Turkey": 43,
    "Slovenia": 45, "Croatia": 45, "Bosnia and Herz.": 45, "Serbia": 45, "Montenegro": 45, "Kosovo": 45,
    "Macedonia": 45,
}

# Polish land that was German in 1939: Pomerania, Silesia, East Prussia.
GERMAN_EAST = [(55.2, 14.0), (55.2, 17.6), (53.9, 17.3), (53.4, 16.8), (53.0, 16.3), (52.6, 15.9), (52.2, 15.8),
               (51.8, 16.2), (51.5, 16.9), (51.2, 17.7), (50.9, 18.2), (50.4, 18.6), (50.2, 18.8), (49.9, 18.2),
               (49.5, 17.0), (50.5, 14.0)]
EAST_PRUSSIA = [(54.6, 19.2), (54.5, 22.9), (53.9, 23.0), (53.3, 22.0), (53.1, 20.5), (53.3, 19.6), (53.6, 19.3)]
# The Karelian isthmus and the north shore of Lake Ladoga were Finnish.
OLD_KARELIA = [(60.0, 27.5), (60.1, 29.9), (60.7, 30.6), (61.3, 32.8), (62.2, 31.3), (61.8, 29.5), (61.0, 27.5)]


def polish_east_border(lat):
    """Longitude of the Polish-Soviet border of 1921-1939 at a latitude."""
    table = [(48.0, 26.2), (49.0, 26.2), (50.0, 26.6), (51.0, 27.2), (52.0, 27.4), (53.0, 26.9), (54.0, 27.0),
             (55.5, 26.8), (56.0, 26.8)]
    for (la0, lo0), (la1, lo1) in zip(table, table[1:]):
        if la0 <= lat <= la1:
            return lo0 + (lo1 - lo0) * (lat - la0) / (la1 - la0)
    return 26.5


def owner_1939(today, lat, lon):
    """The country id of 1939 at a point of land of today's country."""
    if today in ("Poland", "Russia") and inside_latlon(lat, lon, EAST_PRUSSIA):
        return 5
    if today == "Poland" and inside_latlon(lat, lon, GERMAN_EAST):
        return 5
    if today == "Russia" and lon < 23.5 and lat < 56:  # Königsberg
        return 5
    if today == "Lithuania" and lat > 55.2 and lon < 21.6:  # Memel
        return 5
    if today == "Lithuania" and lat < 55.4 and lon > 24.8:  # Wilno
        return 33
    if today == "Ukraine" and lat < 48.7 and lon < 24.6:  # Carpathian Ruthenia
        return 21
    if today == "Slovakia" and lat < 48.2:  # the south, given to Hungary in 1938
        return 21
    if today == "Ukraine" and ((lat < 48.35 and 24.6 <= lon < 27.5) or (lat < 46.7 and lon < 30.0)):
        return 36  # northern Bukovina and southern Bessarabia
    if today in ("Belarus", "Ukraine") and lat > 48.3 and lon < polish_east_border(lat):
        return 33
    if today == "Bulgaria" and lat > 43.4 and lon > 26.8:  # southern Dobruja
        return 36
    if today == "Russia" and (inside_latlon(lat, lon, OLD_KARELIA) or (lat > 69.0 and lon < 31.5)):
        return 19
    if today == "Slovenia" and lon < 14.2:
        return 6
    if today == "Croatia" and lat > 44.8 and lon < 14.5 and lat < 45.6:  # Istria and Fiume
        return 6
    return TODAY.get(today)


# Land off the map's edge: the Americas as boxes on the western border.
BOXES = [
    (14, 0, 3, 12, 20),  # Canada: country, first and last column, first and last row
    (3, 0, 4, 34, 47),  # the United States
]
# Small places the outline grid misses: (country, lat, lon).
FORCED_LAND = [(1, 36.14, -5.35), (1, 35.9, 14.45), (1, 36.14, 14.95), (29, 49.61, 6.13)]


def owners(outlines):
    """Country id of every hex of the grid (0 for sea)."""
    grid = [[0] * WIDTH for _ in range(HEIGHT)]
    for y in range(HEIGHT):
        for x in range(WIDTH):
            lat, lon = centre(x, y)
            today = outlines.country_at(lat, lon)
            if today:
                grid[y][x] = owner_1939(today, lat, lon) or 0
    for country, x0, x1, y0, y1 in BOXES:
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                grid[y][x] = country
    for country, lat, lon in FORCED_LAND:
        x, y = hex_at(lat, lon)
        grid[y][x] = country
    return grid


def gap(x, y):
    """The last row of an odd column: the tile layer's filler, which holds
    nothing else."""
    return x % 2 == 1 and y == HEIGHT - 1


def edge(x, y):
    """The map's edge as the editor's checks see it: the first and last
    column and the first and last row of even columns."""
    return x == 0 or x == WIDTH - 1 or (x % 2 == 0 and (y == 0 or y == HEIGHT - 1))


def coast(owners, x, y):
    """Land with both land and sea across its four slanting sides: a coast
    tile as the builder draws it (other land is full land)."""
    if not owners[y][x]:
        return False
    land = 0
    for side in range(4):
        nx, ny = neighbour(x, y, side)
        if not (0 <= nx < WIDTH and 0 <= ny < HEIGHT) or owners[ny][nx]:
            land += 1
    return 0 < land < 4
