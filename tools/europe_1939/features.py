"""Terrain, weather zones and rivers of "Europe 1939", drawn from geography:
mountain chains, forests and marshes as lines with a half width in degrees
of latitude, weather zones by latitude and region."""

import math

import geography as g

# (letter, half width, points as (lat, lon)).
MOUNTAINS = [
    (0.8, [(44.2, 7.2), (45.3, 6.9), (46.0, 7.3), (46.5, 8.5), (46.6, 10.0), (47.0, 11.5), (47.1, 12.8),
           (47.3, 14.5), (47.6, 15.5)]),  # Alps
    (0.5, [(43.3, -1.6), (42.7, 0.5), (42.5, 2.5)]),  # Pyrenees
    (0.4, [(43.0, -7.0), (43.0, -4.5)]),  # Cantabrian mountains
    (0.4, [(40.3, -6.5), (40.7, -4.0), (41.3, -2.5), (40.5, -1.0)]),  # central Spain
    (0.4, [(36.8, -5.2), (37.1, -3.3), (37.8, -2.0)]),  # Sierra Nevada
    (0.5, [(44.4, 8.5), (44.2, 10.5), (43.5, 12.3), (42.4, 13.5), (41.5, 14.5), (40.5, 15.8), (39.3, 16.3),
           (38.2, 16.0)]),  # Apennines
    (0.4, [(45.3, 2.8), (44.6, 3.6)]),  # Massif Central
    (0.6, [(49.5, 18.8), (49.4, 20.5), (49.2, 22.5), (48.3, 24.5), (47.3, 25.5), (46.3, 26.0), (45.5, 25.3),
           (45.4, 23.5), (45.2, 22.3)]),  # Carpathians
    (0.7, [(45.8, 14.6), (44.5, 16.0), (43.8, 17.5), (43.0, 19.0), (42.3, 20.3)]),  # Dinaric Alps
    (0.4, [(43.3, 22.7), (42.8, 24.5), (42.7, 26.2)]),  # Balkan mountains
    (0.4, [(41.7, 24.0), (41.6, 25.3)]),  # Rhodopes
    (0.5, [(40.7, 21.0), (39.5, 21.4), (38.7, 22.0), (37.5, 22.3)]),  # Pindus
    (0.6, [(43.5, 40.0), (43.2, 42.5), (42.5, 45.0), (41.5, 48.0)]),  # Caucasus
    (1.0, [(58.8, 7.0), (60.5, 7.8), (62.0, 8.5), (63.3, 11.8), (65.0, 13.9), (66.5, 15.5), (68.0, 17.5),
           (69.2, 20.0)]),  # Scandinavian mountains
    (0.5, [(56.5, -5.0), (57.3, -4.5), (58.0, -4.8)]),  # Highlands
    (0.6, [(30.8, -9.0), (31.5, -6.5), (32.5, -4.5), (33.5, -3.0), (34.5, -1.0), (35.5, 2.0), (36.0, 5.0),
           (35.5, 7.0)]),  # Atlas
    (0.6, [(36.8, 29.5), (37.2, 32.0), (37.3, 35.0), (38.3, 37.5), (38.6, 40.0), (39.5, 42.5), (39.0, 44.0)]),
    (0.4, [(40.8, 36.5), (40.8, 39.5), (41.0, 41.5)]),  # Pontic mountains
    (0.8, [(37.5, 44.8), (35.5, 46.0), (34.0, 47.5), (32.5, 49.0), (30.5, 51.0), (29.0, 53.0)]),  # Zagros
    (0.5, [(36.5, 49.5), (36.0, 51.5), (36.5, 54.0), (37.3, 57.0)]),  # Elburz
    (0.3, [(33.3, 35.6), (34.3, 36.2)]),  # Lebanon
    (0.3, [(60.0, 58.0), (56.0, 58.0)]),  # the Urals' foothills
]
FORESTS = [
    (0.35, [(50.3, 5.3), (49.9, 6.0)]),  # Ardennes
    (0.3, [(47.8, 8.1), (48.7, 8.4)]),  # Black Forest
    (0.3, [(49.2, 13.2), (50.6, 11.0)]),  # Bohemian and Thuringian forests
    (0.3, [(50.7, 15.3), (50.4, 16.6)]),  # Sudetes
    (0.25, [(48.2, 7.0), (48.6, 7.1)]),  # Vosges
    (0.5, [(44.3, -0.9), (44.0, -0.6)]),  # Landes
    (0.5, [(52.7, 23.9), (53.6, 22.5)]),  # Bialowieza and the Masurian woods
    (0.8, [(55.2, 31.0), (54.2, 33.5), (53.2, 34.3)]),  # Smolensk and Bryansk
    (1.2, [(57.0, 31.0), (57.5, 35.0), (58.5, 40.0), (59.0, 45.0), (58.0, 50.0), (57.0, 54.0)]),
    (1.2, [(61.0, 33.0), (62.5, 38.0), (63.5, 44.0), (62.0, 50.0), (60.5, 55.0)]),  # the northern taiga
    (1.2, [(61.5, 24.0), (63.0, 26.5), (64.5, 28.0)]),  # Finland's lakes and woods
    (0.9, [(63.8, 30.8), (65.5, 31.5)]),  # Karelia
    (1.0, [(60.5, 14.5), (62.5, 16.0), (64.5, 19.0)]),  # Swedish woods
    (0.4, [(44.0, 20.8), (44.3, 21.6)]),  # Sumadija
]
MARSHES = [
    (0.7, [(52.0, 24.5), (51.9, 26.5), (52.0, 28.5), (51.8, 30.0)]),  # Pripet marshes
    (0.35, [(45.1, 29.0), (45.2, 29.6)]),  # Danube delta
    (0.25, [(45.0, 12.1), (44.8, 12.3)]),  # Po delta
    (0.6, [(31.0, 46.5), (31.2, 47.5)]),  # Mesopotamian marshes
    (0.5, [(58.2, 31.0), (58.8, 33.0)]),  # Novgorod bogs
]
DEPRESSIONS = [
    (0.8, [(29.5, 26.0), (29.6, 28.0)]),  # Qattara
]
TERRAIN_KINDS = [("m", 2, MOUNTAINS), ("f", 1, FORESTS), ("s", 3, MARSHES), ("d", 4, DEPRESSIONS)]


def segment_distance(p, a, b):
    """Distance of p from the segment a-b, in degrees of latitude."""
    scale = math.cos(math.radians(p[0]))
    px, py = p[1] * scale, p[0]
    ax, ay = a[1] * scale, a[0]
    bx, by = b[1] * scale, b[0]
    dx, dy = bx - ax, by - ay
    length = dx * dx + dy * dy
    t = 0.0 if length == 0 else max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / length))
    return math.hypot(px - ax - t * dx, py - ay - t * dy)


def near_line(p, width, points):
    if len(points) == 1:
        return g.distance(p, points[0]) <= width
    return any(segment_distance(p, a, b) <= width for a, b in zip(points, points[1:]))


def terrain(owners):
    """Terrain letter of every hex ('.' for none); mountains win over forest."""
    grid = [["."] * g.WIDTH for _ in range(g.HEIGHT)]
    for y in range(g.HEIGHT):
        for x in range(g.WIDTH):
            if not owners[y][x] or g.gap(x, y):
                continue
            p = g.centre(x, y)
            for letter, _, lines in TERRAIN_KINDS:
                if any(near_line(p, width, points) for width, points in lines):
                    grid[y][x] = letter
                    break
    return grid


# Weather zones in list order: a zone's neighbours in the list are the ones
# whose snow brings mud and whose desert dries it.
# (name, climate 0 temperate 1 frozen 2 desert, land mud/snow per season
# period 1-8, sea storms/ice per period). Periods: spring, summer, fall,
# winter, late spring, early fall, late fall, late winter.
WEATHER_ZONES = [
    ("Arctic", 1, ["20/50", "10/0", "20/40", "0/100", "30/30", "20/20", "0/90", "0/100"],
     ["20/30", "10/0", "30/20", "20/70", "20/20", "20/10", "20/50", "20/70"]),
    ("Northern", 0, ["40/10", "5/0", "40/10", "10/80", "30/0", "20/0", "30/50", "20/70"],
     ["10/10", "5/0", "20/5", "20/40", "10/0", "10/0", "20/20", "20/40"]),
    ("Temperate", 0, ["20/0", "5/0", "30/0", "30/30", "10/0", "10/0", "40/10", "30/30"],
     ["10/0", "5/0", "20/0", "30/0", "5/0", "10/0", "25/0", "30/0"]),
    ("Southern", 0, ["10/0", "0/0", "20/0", "30/5", "0/0", "0/0", "0/0", "0/0"],
     ["5/0", "0/0", "10/0", "20/0", "0/0", "0/0", "0/0", "0/0"]),
    ("Desert", 2, ["0/0", "0/0", "0/0", "5/0", "0/0", "0/0", "0/0", "0/0"],
     ["0/0", "0/0", "5/0", "10/0", "0/0", "0/0", "0/0", "0/0"]),
]
DESERT_COUNTRIES = {9, 17, 23, 24, 26, 27, 30, 37, 41, 42}


def weather(owners):
    """Weather zone digit (1-5) of every hex, by latitude and region."""
    grid = [["3"] * g.WIDTH for _ in range(g.HEIGHT)]
    for y in range(g.HEIGHT):
        for x in range(g.WIDTH):
            lat, lon = g.centre(x, y)
            owner = owners[y][x]
            if lat > 66.0 or (owner == 22):
                zone = 1
            elif lat > 58.5 or (lon > 24.0 and lat > 47.5) or owner in (11, 18, 28):
                zone = 2
            elif owner in DESERT_COUNTRIES and lat < 36.0 or (owner == 1 and lat < 33.5) or lat < 31.0:
                zone = 5
            elif lat < 44.0 or (owner in (6, 20, 13, 43, 45, 8) and lat < 46.0):
                zone = 4
            else:
                zone = 3
            grid[y][x] = str(zone)
    return grid


# Rivers as (lat, lon) lines; each hex they pass takes the side nearest to
# their course.
RIVERS = [
    [(46.6, 9.3), (47.6, 7.6), (48.6, 7.8), (49.5, 8.4), (50.0, 8.3), (50.4, 7.6), (51.0, 6.9), (51.8, 6.1),
     (51.9, 5.0), (51.9, 4.2)],  # Rhine
    [(48.8, 2.4), (49.0, 1.5), (49.4, 0.5)],  # Seine
    [(47.4, 0.7), (47.3, -0.6), (47.2, -1.6)],  # Loire
    [(51.0, 13.7), (51.9, 11.9), (52.9, 11.5), (53.5, 10.0), (53.9, 9.0)],  # Elbe
    [(50.3, 18.2), (51.1, 17.0), (52.0, 15.5), (52.6, 14.6), (53.4, 14.6)],  # Oder
    [(50.0, 20.0), (50.9, 21.8), (52.2, 21.0), (52.6, 19.5), (53.4, 18.6), (54.3, 18.9)],  # Vistula
    [(52.5, 23.0), (52.6, 21.3)],  # Bug
    [(53.8, 25.5), (54.9, 23.9), (55.1, 22.0)],  # Niemen
    [(55.8, 28.0), (56.5, 25.8), (57.0, 24.1)],  # Daugava
    [(48.2, 16.4), (47.8, 18.8), (47.5, 19.0), (46.0, 18.9), (45.3, 19.9), (44.8, 20.5), (44.6, 22.3),
     (43.7, 24.6), (43.8, 26.5), (44.1, 27.3), (45.4, 28.2), (45.3, 29.5)],  # Danube
    [(48.6, 13.4), (48.2, 16.4)],  # upper Danube
    [(48.5, 26.5), (47.5, 28.5), (46.5, 30.0)],  # Dniester
    [(55.5, 33.0), (54.3, 30.5), (52.5, 30.3), (50.5, 30.5), (49.0, 32.5), (48.0, 35.0), (47.0, 33.5),
     (46.6, 32.5)],  # Dnieper
    [(53.5, 38.5), (51.5, 39.2), (50.0, 40.5), (49.0, 42.5), (48.6, 43.5), (47.8, 40.5), (47.2, 39.5)],  # Don
    [(57.0, 35.0), (57.6, 39.9), (56.3, 44.0), (55.8, 48.7), (53.2, 50.1), (51.5, 46.0), (48.7, 44.5),
     (47.0, 47.0), (46.3, 48.0)],  # Volga
    [(45.1, 7.7), (45.1, 9.5), (45.0, 11.5), (45.0, 12.3)],  # Po
    [(42.5, -3.5), (41.7, -0.9), (40.7, 0.8)],  # Ebro
    [(40.2, -3.5), (39.7, -6.0), (39.4, -8.0), (38.7, -9.0)],  # Tagus
    [(38.5, 39.5), (36.0, 38.3), (34.5, 41.0), (33.3, 44.0), (31.0, 46.5)],  # Euphrates
    [(37.9, 41.0), (36.3, 43.2), (33.3, 44.4), (31.0, 47.4)],  # Tigris
    [(28.6, 30.9), (30.1, 31.2), (31.2, 30.3)],  # Nile
]


def rivers(owners):
    """River digit of every land hex a river passes ('.' elsewhere)."""
    sides = [[0] * g.WIDTH for _ in range(g.HEIGHT)]
    for course in RIVERS:
        for a, b in zip(course, course[1:]):
            steps = max(2, int(g.distance(a, b) / 0.15))
            for i in range(steps + 1):
                p = (a[0] + (b[0] - a[0]) * i / steps, a[1] + (b[1] - a[1]) * i / steps)
                x, y = g.hex_at(*p)
                if not owners[y][x] or g.gap(x, y):
                    continue
                best = None
                for side in range(4):
                    nx, ny = g.neighbour(x, y, side)
                    if not (0 <= nx < g.WIDTH and 0 <= ny < g.HEIGHT):
                        continue
                    c, n = g.centre(x, y), g.centre(nx, ny)
                    middle = ((c[0] + n[0]) / 2, (c[1] + n[1]) / 2)
                    d = g.distance(p, middle)
                    if best is None or d < best[0]:
                        best = (d, side)
                if best:
                    sides[y][x] |= 1 << best[1]
    return [["0123456789abcdef"[v] if v else "." for v in row] for row in sides]
