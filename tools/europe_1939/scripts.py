"""The event and computer-opponent scripts of "Europe 1939". Each file is
the template's help text followed by the campaign's blocks; positions come
from the places the map generator set."""

import os

import features
import geography as g
import places

AXIS, ALLIES = 1, 2
# Why the computer's garrison plans are as they are, for campaign.txt.
GARRISONS_WHY = (
    "The computer's garrison plans (Scripts/AI/garrison.txt), measured in self-play: "
    "Germany holds the coast of occupied France from August 1940, on every tile France held at the start "
    "with a sea neighbour, with the units that stand there then, for as long as it holds Berlin: its rules "
    "never fill a coast tile again, so the units that weaken and leave to mend are not replaced; dated June "
    "or April 1941 the coast held none to two by 1944, north of 47 degrees alone none to five. From June 1941 "
    "it also holds the land tiles north of 47 degrees within three steps of that coast, ports and the tiles "
    "within three steps of Paris left out, which its rules fill again by move, rail and purchase. With the "
    "earlier block between Paris and the German border the middle of its land units on France's coast from "
    "January to May 1944 was 0 or 1 in every game (seeds 701 to 716); tuned on seeds 701 to 756 it was 4 "
    "or more in 38 games of 56 and 5 or more of them stood next to the British and American landings in "
    "June or July 1944 in 24. A guard on the tiles next to Paris, or one brought in by rail in April or "
    "May 1944, met the landings no more often. From June 1941 it also holds the land tiles next to the coast "
    "of the Channel and the Bay of Biscay that neither plan holds, one step "
    "behind the beaches: on seeds 701 to 740, 5 or more German land units stood next to the landings in June "
    "or July 1944 in 25 games of 40 (19 without), and 4 or more British and American ones in France in June "
    "1944 in 30 (33 without); held on the Channel alone, in 20 and 22; dated May 1944, in 18 and 33. "
    "Also measured on seeds 1201 to 1270 and dropped: the coast plan dated 1 July 1940 (its middle "
    "from January to May 1944 4 or more in 51 games of 70 as before, France fallen by the end of July "
    "1940 in 57 rather than 63), the shore plan held on the tiles one and two steps behind Normandy "
    "instead of the Biscay shore south of 48 degrees (5 or more Germans next to the landings in 27 "
    "rather than 31), the three plans run for 300 turns rather than 20 (every game the same), and "
    "Germany's corps limit 90 rather than 72 (no more on the coast or next to the landings). "
    "The Soviet Union holds Leningrad's tile and the Soviet tiles around it, where it had held the "
    "tile alone: the Axis then held Leningrad at some time in 22 games of 40, and 7 of 40 with the ring. "
    "Dated 1 August rather than 1 September 1940 the coast plan takes more of the armies of 1940: on "
    "seeds 1201 to 1270 the middle on the coast was 4 or more in 53 games of 70 (51), 5 or more Germans "
    "stood next to the landings in 33 (31), and France fell by the end of July 1940 in 63 as before. "
    "In a hundred games at seeds not tuned to (10001 to 10100) the middle of Germany's land units in France "
    "from January to April 1944 is 8 or more in 93, that on its coast from January to May 1944 4 or more "
    "in 73 (64 with the plan dated 1 September and the British wave for Bordeaux readied for three turns, "
    "64 with that wave readied for two), 5 or more German land units stand next to British or American "
    "ones in France in June or July 1944 in 50 (51; 58), and no Axis country holds Leningrad in 76 (82; "
    "83). "
    "That guard one step behind the coast leaves out the tiles within three steps of Paris, as the reserve "
    "does: held there too, it was a ring of guards, refilled all summer, that the drives on Paris stood "
    "before for months. Leaving out two steps, on seeds 16001 to 16040 Paris was liberated by the end of "
    "1944 in 31 games of 40 rather than 26; in a hundred games at seeds not tuned to (17001 to 17100), in "
    "67 rather than 54, and never in 23 rather than 36 (22 of them because Berlin fell first, 17 of those "
    "in 1945), while the "
    "middle of Germany's land units on France's coast from January to May 1944 is 4 or more in 96 (95), "
    "5 or more of them stand next to the landings in June or July 1944 in 85 (87), 15 or more British and "
    "American land units stand in France at once by June 1945 in 89 (76), no Axis country holds Leningrad "
    "in 77 (83) and Germany holds at most 3,000 production points through 1943 in 91 (94). Leaving out "
    "three steps, Paris was liberated by the end of 1944 in 13 of 16 games rather than 8 (seeds 16081 to "
    "16090 and the six of 16041 to 16080 where it stayed German through 1944 with two); in a hundred games "
    "at seeds not tuned to (18101 to 18200), in 86 rather than 74, and never in 6 rather than 12 "
    "(every one of them because Berlin fell first; 11 of 12 before), while the middle of Germany's land units on France's coast from January to May 1944 is 4 or "
    "more in 86 (88), 5 or more of them stand next to the landings in June or July 1944 in 70 (78), 15 "
    "or more British and American land units stand in France at once by June 1945 in 94 (94), no Axis "
    "country holds Leningrad in 75 (82) and Germany holds at most 3,000 production points through 1943 "
    "in 93 (94). Measured on seeds 16041 to 16080 and dropped: a second British and American drive on "
    "Paris from August 1944 (34 of 40, as without it) and the drives on Paris running 8 turns rather than "
    "24 (28). Measured on "
    "seeds 16001 to 16040 and dropped: the Soviet drive on Berlin from 12 January 1945 (Paris in 24 of 40; "
    "Berlin fell as often in 1944), the western drives on Berlin taking no units from the drives on Paris "
    "(24), the landings on France running 8 turns rather than 16 (22), the guard next to Paris dropped "
    "while two Allied units stand within two steps of it (25), and drives on Paris that may take units "
    "from defensive plans (21; of nine units each, 23).")
# Why the British wave for Bordeaux sails early, for campaign.txt.
LANDINGS_WHY = (
    "The landings on France (Scripts/AI/amphibious.txt), measured in self-play: Germany's guards of "
    "1940 and 1941 still stand on the Bay of Biscay in 1944, while those of the Channel coast weaken and "
    "leave in 1943 and are not replaced, so the British wave for "
    "Bordeaux is readied for two turns and sails with the American waves in April rather than a turn "
    "later: readied for three turns it came ashore in July in most games. On seeds 1201 to 1270, 5 or "
    "more German land units stood next to the British and American landings in June or July 1944 in 34 "
    "games of 70 (31 with three turns), and 15 or more British and American land units in France at once "
    "by June 1945 in 51 (55); on seeds 10001 to 10100, with the coast plan dated 1 September 1940, in "
    "58 and 82 games of 100 (51 and 85), and dated 1 August, in 50 and 83. Gathered "
    "at Plymouth, with the American wave for Bordeaux gathered at Portsmouth rather than Oran, the first "
    "figure was 29 of 70; with that American wave alone (the British readied for three turns), 30 "
    "(31); with the British wave of four, 13 of 33 "
    "(15); with the American wave readied for one turn, 22 of 44 (22); with an American drive on "
    "Bordeaux from June 1944, 29 of 70.")
# Why Britain buys few aircraft until 1944, for campaign.txt.
AIR_WAR_WHY = (
    "Britain's purchases (Scripts/AI/purchase.txt), measured in self-play: its air fleets and bombers, "
    "with America's air fleets and the Allied warships, wore down Germany's guards on the Channel coast "
    "through 1942 and 1943 (three hits in four by British air fleets, one in nine by British bombers); "
    "the weak ones left to mend and the coast is not filled again, so the landings met nobody. Until the "
    "end of 1943 Britain buys air fleets and bombers at a chance of 10 a pass rather than 30, and from 1944 "
    "at 30 again: with 10 to the end the Allies did not take Berlin by the last date in 2 games of 100 "
    "(seeds 11001 to 11100), with 30 from 1944 in one of those two. On seeds 12001 to 12100, against the purchases of 1939 throughout, the middle "
    "of Germany's land units on France's coast from January to May 1944 is 4 or more in 83 games (74), "
    "5 or more German land units stand next to British or American ones in France in June or July 1944 "
    "in 86 (59), 4 or more British or American land units stand in France in June 1944 in 87 (74), no "
    "Axis country holds Leningrad in 84 (77), Germany holds at most 3,000 production points through 1943 "
    "in 94 (99), Paris is never liberated in 26 (3), and the Allies win every game (every game). "
    "From 1944 Britain buys air fleets and bombers at a chance of 60 a pass, two at most (30 and one in "
    "1939), and corps, armies and tank groups at 30, two at most (15 and 10, one at most), and so makes "
    "up by the summer for the years it bought few aircraft: on seeds 13001 to 13020, whose games are the "
    "same until 1944, Paris was liberated by the end of 1944 in 13 games of 20 rather than 10 with the "
    "purchases of 1939, 4 or more British or American land units stood in France in June 1944 in 19 "
    "rather than 17, and 15 or more at once by June 1945 in 19 rather than 20; with the aircraft alone, "
    "in 13, 18 and 16, and with them at 90 and three at most, Paris in 9 of 15 (8 of those 15).")
# Why the Americans drive on Paris too, for campaign.txt.
DRIVES_WHY = (
    "The drives on Paris (Scripts/AI/offensive.txt), measured in self-play: the British and the Americans "
    "each drive on Paris with six units from the Allied turn of 2 June 1944, and again whenever the last "
    "has ended, for as long as Germany fights on; the British drive had been the only plan aimed at Paris, "
    "and the West stood a tile or two from it for months in the games it stayed German. On seeds 13001 to "
    "13030 Paris was liberated by the end of 1944 in 17 games of 30 with the American drive, in 13 "
    "without. Measured there and dropped: drives of ten British and eight American units that may take "
    "units from defensive plans too, with the western drives on Berlin held until the Allies hold Paris "
    "(15 of 30); those drives on Berlin held so alone (5 of 15); and seven more American divisions "
    "mustering at New York in February 1944 (10 of 20, as without them). In a hundred games at seeds "
    "not tuned to (14001 to 14100), with these drives, Britain's purchases of 1944 and Syria's convoy, "
    "Paris is liberated by the end of 1944 in 66 (70 without them) and never in 27 (12), most of those "
    "because Berlin fell first, which it does in 1944 in 45 games (33).")
# A plan condition that holds while the United States leans to the Allies
# but is not yet at war.
AMERICA_NEUTRAL = "3 [2] [0] [0]"
SIDE = {1: ALLIES, 2: ALLIES, 3: ALLIES, 4: ALLIES, 5: AXIS, 6: AXIS}
CAPITAL = {country: entry[0] for country, entry in places.CAPITALS.items()}


def on_france(country, against):
    """Whether a landing that comes again while Germany fights on is an Allied
    one: the waves on France."""
    return against == 5 and SIDE[country] == ALLIES


def readied_for(country, goal, against):
    """The build-up turns of a landing: three for the British waves on the
    Channel coast, two for the American ones and the British one for
    Bordeaux, which sail a turn earlier."""
    if on_france(country, against):
        return "3" if country == 1 and goal != "Bordeaux" else "2"
    return "3"


class Writer:
    def __init__(self, named, owners):
        self.named = named
        self.owners = owners

    def at(self, name):
        x, y = self.named[name]
        return "%d,%d" % (x, y)

    def port_at(self, x, y):
        return any(self.named.get(name) == (x, y) for name, *_ in places.PORTS)

    def sea_near(self, lat, lon):
        x, y = g.hex_at(lat, lon)
        for d in range(0, 6):
            for yy in range(y - d, y + d + 1):
                for xx in range(x - d, x + d + 1):
                    if 0 <= xx < g.WIDTH and 0 <= yy < g.HEIGHT and self.owners[yy][xx] == 0:
                        return "%d,%d" % (xx, yy)
        raise SystemExit("no sea near %s,%s" % (lat, lon))

    def sea_route(self, points):
        """Sea tiles along a route of (lat, lon) points, without repeats."""
        route = []
        for a, b in zip(points, points[1:]):
            steps = max(1, int(g.distance(a, b) / 1.5))
            for i in range(steps):
                p = self.sea_near(a[0] + (b[0] - a[0]) * i / steps, a[1] + (b[1] - a[1]) * i / steps)
                if p not in route:
                    route.append(p)
        return route

    def sea_in(self, south, north, west, east, nearest=None):
        """The sea tiles whose middles lie within the latitudes and longitudes,
        row by row or, given a place, the nearest to it first."""
        tiles = self.tiles_of(0, lambda x, y, lat, lon: south <= lat <= north and west <= lon <= east)
        if nearest:
            middle = g.centre(*self.named[nearest])
            tiles.sort(key=lambda t: g.distance(middle, g.centre(*map(int, t.split(",")))))
        return tiles

    def tiles_of(self, country, test, limit=None):
        found = []
        for y in range(g.HEIGHT):
            for x in range(g.WIDTH):
                if self.owners[y][x] == country and test(x, y, *g.centre(x, y)):
                    found.append("%d,%d" % (x, y))
        return found[:limit] if limit else found

    def plan_conditions(self, country, friendly=None, against=None, against_activation=100, also=(), threat=3):
        """The lines every plan shares: the major's capital (or the friendly
        position given) held and the major at war on its side.
        The tactical condition fails only while the capital, as a port, is
        threatened from the sea (one threatened from the air, as a capital
        within an enemy air fleet's reach is most turns, would stop the
        buying and the plans), or by land for the threat given as 1, and the
        activation position always holds (no
        units asked for, of no side): a plan is active while those
        conditions hold. Its units are
        a random count from the range that must stand within a random
        distance, so a range from 0 up asks for many units most turns. A
        plan against a country holds only while that country fights on, at
        war on its side and not surrendered."""
        side = SIDE[country]
        capital = self.at(CAPITAL[country])
        enemy = AXIS if side == ALLIES else ALLIES
        return [
            ("FRIENDLY_POSITION", capital if friendly is None else friendly),
            ("VARIABLE_CONDITION", ["%d [%d] [100] [0]" % (country, side)] +
             (["%d [%d] [%d] [0]" % (against, SIDE.get(against, ALLIES if side == AXIS else AXIS), against_activation)]
              if against else []) + list(also)),
            ("TACTICAL_CONDITION", "%s [%d]" % (capital, threat)),
            ("ACTIVATE_POSITION", "%s [0, 0] [0, 0] [0]" % capital),
            ("CANCEL_POSITION", "%s [0, 1] [99, 99] [%d]" % (capital, enemy)),
        ]


def block(fields):
    lines = ["{"]
    for key, value in fields:
        values = value if isinstance(value, list) else [value]
        for v in values:
            lines.append(("#%s= %s" % (key, v)).rstrip())
    lines.append("}")
    return "\n".join(lines) + "\n"


def write(target, templates, kind, name, intro, blocks):
    with open(os.path.join(templates, kind, name + ".txt"), encoding="utf-8") as f:
        help_text = f.read().split("Example, ready to copy")[0].rstrip() + "\n\n"
    folder = os.path.join(target, "Scripts", kind)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name + ".txt"), "w", encoding="utf-8") as f:
        f.write(help_text + intro + "\n\n" + "\n".join(block(b) for b in blocks))


def event(name, popup, type_=1, ai=0):
    return [("NAME", name), ("POPUP", popup), ("FLAG", "1"), ("TYPE", str(type_)), ("AI", str(ai))]


def plan(name, popup, country, type_=2):
    return [("NAME", name), ("POPUP", popup), ("FLAG", "1"), ("TYPE", str(type_)), ("COUNTRY_ID", str(country)),
            ("TRIGGER", "100"), ("LEVEL", "0")]


def events(w, target, templates):
    victory = [
        event("Axis victory", "London, Paris and Moscow have fallen. The Axis has won the war.", 2) +
        [("TRIGGER", "100"), ("ALIGNMENT", "1"), ("DATE", "1939/09/01"),
         ("MAP_POSITION", [w.at("London"), w.at("Paris"), w.at("Moscow")])],
        event("Axis victory in the east", "Moscow, Leningrad and Paris have fallen. The Axis has won the war.",
              2) +
        [("TRIGGER", "100"), ("ALIGNMENT", "1"), ("DATE", "1939/09/01"),
         ("MAP_POSITION", [w.at("Paris"), w.at("Moscow"), w.at("Leningrad")])],
        event("Allied victory", "Berlin has fallen. The Allies have won the war.", 2) +
        [("TRIGGER", "100"), ("ALIGNMENT", "2"), ("DATE", "1939/09/01"), ("MAP_POSITION", [w.at("Berlin")])],
    ]
    write(target, templates, "Events", "victory", "The Axis wins by holding London, Paris and Moscow, or Paris, "
          "Moscow and Leningrad; the Allies by holding Berlin.", victory)

    # The Low Countries are dated 1 May 1940, so that they enter on the
    # Axis turn of 3 May: the next falls on 31 May, three weeks after the
    # historical 10 May.
    entries = [
        (6, 1, "1940/06/10", "Italy declares war on France and Britain.", []),
        (27, 1, "1940/06/10", "Libya goes to war with Italy.", ["6 [1] [100] [0]"]),
        (8, 1, "1940/06/10", "Albania goes to war with Italy.", ["6 [1] [100] [0]"]),
        (32, 2, "1940/04/09", "Norway is drawn into the war.", []),
        (16, 2, "1940/04/09", "Denmark is drawn into the war.", []),
        (31, 2, "1940/05/01", "The Netherlands are drawn into the war.", []),
        (12, 2, "1940/05/01", "Belgium is drawn into the war.", []),
        (29, 2, "1940/05/01", "Luxembourg is drawn into the war.", []),
        (20, 2, "1940/10/28", "Greece joins the Allies.", []),
        (21, 1, "1940/11/20", "Hungary joins the Axis.", ["5 [1] [100] [0]"]),
        (36, 1, "1940/11/23", "Romania joins the Axis.", ["5 [1] [100] [0]"]),
        (13, 1, "1941/03/01", "Bulgaria joins the Axis.", ["5 [1] [100] [0]"]),
        (45, 2, "1941/04/06", "Yugoslavia joins the Allies.", []),
        (4, 2, "1941/06/22", "The Soviet Union is at war.", []),
        (19, 1, "1941/06/25", "Finland joins the Axis against the Soviet Union.", ["4 [2] [100] [0]"]),
        (3, 2, "1941/12/11", "The United States are at war.", []),
        (23, 2, "1943/09/09", "Iran joins the Allies.", []),
        (43, 2, "1945/02/23", "Turkey joins the Allies.", []),
        (37, 2, "1945/03/01", "Saudi Arabia joins the Allies.", []),
    ]
    write(target, templates, "Events", "war_entry", "The countries enter the war on their historical dates.",
          [event(name_of(c) + " enters the war", popup) +
           [("COUNTRY_ID", str(c)), ("TRIGGER", "100"), ("ALIGNMENT", str(side)), ("DATE", date),
            ("VARIABLE_CONDITION", conditions or ["5 [1] [100] [0]"])]
           for c, side, date, popup, conditions in entries])

    write(target, templates, "Events", "activation_1", "The fall of a country moves the others.", [
        event("America reacts to the fall of France", "The fall of France shocks America.") +
        [("COUNTRY_ID", "3"), ("TRIGGER", "100"), ("ACTIVATION", "[10, 20] [2]"), ("CONDITION", "2 [0] [2]")],
        event("Moscow watches Poland fall", "The Soviet Union arms after the fall of Poland.") +
        [("COUNTRY_ID", "4"), ("TRIGGER", "100"), ("ACTIVATION", "[5, 15] [2]"), ("CONDITION", "33 [0] [2]")],
        event("Sweden leans to the Axis", "Sweden worries about the fall of Norway.") +
        [("COUNTRY_ID", "39"), ("TRIGGER", "100"), ("ACTIVATION", "[5, 15] [1]"), ("CONDITION", "32 [0] [2]")],
    ])
    write(target, templates, "Events", "activation_3", "The great neutrals drift towards war month by month.", [
        event("America prepares", "", 2) + [("COUNTRY_ID", "3"), ("TRIGGER", "50"), ("DATE", "1940/01/01"),
                                             ("ACTIVATION", "[1, 4] [2]"), ("VARIABLE_CONDITION", "3 [2] [10] [0]")],
        event("The Soviet Union prepares", "", 2) + [("COUNTRY_ID", "4"), ("TRIGGER", "50"), ("DATE", "1940/01/01"),
                                                     ("ACTIVATION", "[1, 4] [2]"),
                                                     ("VARIABLE_CONDITION", "4 [2] [10] [0]")],
    ])
    write(target, templates, "Events", "annexation", "The Soviet Union takes the Baltic states in June 1940.", [
        event("The Soviet Union annexes " + name_of(c), name_of(c) + " becomes part of the Soviet Union.") +
        [("COUNTRY_ID", str(c)), ("TRANSFER_ID", "4"), ("TRIGGER", "100"), ("DATE", "1940/06/17")]
        for c in (18, 11, 28)])
    bessarabia = w.tiles_of(36, lambda x, y, lat, lon: lon > 27.6 and lat > 45.6 and lat < 48.6)
    write(target, templates, "Events", "territory", "Romania hands Bessarabia to the Soviet Union.", [
        event("Bessarabia", "Romania cedes Bessarabia to the Soviet Union.") +
        [("COUNTRY_ID", "36"), ("TRANSFER_ID", "4"), ("TRIGGER", "100"), ("DATE", "1940/06/28"),
         ("MAP_POSITION", bessarabia)]])
    # The cities handed over.
    vichy = [w.at("Vichy"), w.at("Lyon")]
    eastern_poland = [w.at("Lwow"), w.at("Wilno")]
    write(target, templates, "Events", "surrender", "France falls into two; Poland is divided.", [
        event("Vichy France", "France signs an armistice; the south is governed from Vichy.") +
        [("COUNTRY_ID", "2"), ("TRANSFER_ID", "44"), ("SURRENDERED_TO", "1"), ("TRIGGER", "100"),
         ("MAP_POSITION", vichy)],
        event("Partition of Poland", "The Soviet Union occupies eastern Poland.") +
        [("COUNTRY_ID", "33"), ("TRANSFER_ID", "4"), ("SURRENDERED_TO", "1"), ("TRIGGER", "100"),
         ("MAP_POSITION", eastern_poland)],
    ])
    write(target, templates, "Events", "free_unit", "Forces of a fallen ally fight on under British command.", [
        event("Free French forces", "Free French forces rally to Britain.") +
        [("COUNTRY_ID", "2"), ("TRANSFER_ID", "1"), ("TRIGGER", "100"), ("LAND_PERCENTAGE", "10"),
         ("NAVAL_PERCENTAGE", "30")],
        event("Free Polish forces", "Polish forces escape to fight on with Britain.") +
        [("COUNTRY_ID", "33"), ("TRANSFER_ID", "1"), ("TRIGGER", "100"), ("LAND_PERCENTAGE", "20"),
         ("NAVAL_PERCENTAGE", "100")],
    ])
    terrain = features.terrain(w.owners)
    def rough(x, y, lat, lon):
        return terrain[y][x] in "mfs" and not g.coast(w.owners, x, y)

    partisans = [(45, 30, "Yugoslav partisans"), (20, 20, "Greek partisans"), (33, 20, "Polish partisans"),
                 (4, 10, "Soviet partisans"), (2, 10, "French resistance"), (32, 10, "Norwegian resistance")]
    write(target, templates, "Events", "partisan", "Occupied countries fight on from forests and mountains.", [
        event(name, "", 2) + [("COUNTRY_ID", str(c)), ("TRIGGER", str(chance)), ("PARTISAN_FLAG", "2"),
                              ("ADD_UNIT", "1"), ("DISRUPTION_RANGE", "2"),
                              ("MAP_POSITION", w.tiles_of(c, rough, 8))]
        for c, chance, name in partisans])
    # A convoy carries its share of the sender's production times its
    # season's value in percent (100 lets it all pass), and raiders take
    # from it only in a season whose value is not 0: the Atlantic convoy,
    # which carried nothing in spring and summer, was raided of 0 to 15
    # production points in a whole war. It lets all of its share pass in
    # spring and summer and less in the storms of autumn and winter; the
    # share is 6 %, about what a share of 20 % carried at 20 to 40 % a
    # season: more of America's production would make Britain richer than
    # it can spend.
    atlantic = w.sea_route([(40.5, -22.0), (47.0, -18.0), (52.0, -13.0), (54.5, -8.0)])
    arctic = w.sea_route([(54.0, -5.2), (58.0, -7.5), (63.0, 0.0), (70.0, 15.0), (70.5, 30.0)])
    # Occupied France collects its empire's production and cannot spend it
    # (a surrendered country buys nothing): Syria's ships to Britain from
    # Beirut, which takes all of it out of France's income (a minor's convoy
    # is taken from its parent whether it sails or not) and brings Britain a
    # quarter of it. Syria's Allied patron is Britain for it (forces.py).
    # With it occupied France reached the cap of 9,999 later or not at all:
    # on seeds 13001 to 13030 it stood there more than 10 of its turns in
    # none of 30 games, against 11 of 30 without (from October 1943 to
    # September 1944 on, up to 17 turns). With Tunisia's shipped to Malta
    # as well, 4 or more Germans guarded the coast in 12 games of 18 and 4
    # or more British or American land units stood in France in June 1944
    # in 11 (25 and 24 of 30 with Syria's alone).
    levant = w.sea_route([(33.9, 35.2), (32.9, 34.8)])
    write(target, templates, "Events", "convoy", "Convoys cross the Atlantic to Britain and round Norway to "
          "Murmansk, and Syria's production ships to Britain.", [
              event("Atlantic convoy", "", 2) +
              [("COUNTRY_ID", "3"), ("TRANSFER_ID", "1"), ("COUNTRY_ID_TRIGGER", "30"),
               ("TRANSFER_ID_TRIGGER", "100"), ("PERCENTAGE", "6"), ("MAX_PERCENTAGE", "40"),
               ("SPRING_REDUCTION", "100"), ("SUMMER_REDUCTION", "100"), ("FALL_REDUCTION", "90"),
               ("WINTER_REDUCTION", "80"), ("SOURCE_PORT", w.at("Boston")),
               ("DESTINATION_PORT", w.at("Liverpool")), ("WAYPOINT", atlantic)],
              event("Arctic convoy", "", 2) +
              [("COUNTRY_ID", "1"), ("TRANSFER_ID", "4"), ("COUNTRY_ID_TRIGGER", "100"),
               ("TRANSFER_ID_TRIGGER", "100"), ("PERCENTAGE", "5"), ("MAX_PERCENTAGE", "15"),
               ("SPRING_REDUCTION", "10"), ("SUMMER_REDUCTION", "5"), ("FALL_REDUCTION", "20"),
               ("WINTER_REDUCTION", "40"), ("SOURCE_PORT", w.at("Liverpool")),
               ("DESTINATION_PORT", w.at("Murmansk")), ("WAYPOINT", arctic)],
              event("Levant convoy", "", 2) +
              [("COUNTRY_ID", "41"), ("TRANSFER_ID", "1"), ("COUNTRY_ID_TRIGGER", "100"),
               ("TRANSFER_ID_TRIGGER", "100"), ("PERCENTAGE", "25"), ("MAX_PERCENTAGE", "25"),
               ("SPRING_REDUCTION", "100"), ("SUMMER_REDUCTION", "100"), ("FALL_REDUCTION", "100"),
               ("WINTER_REDUCTION", "100"), ("SOURCE_PORT", w.at("Beirut")),
               ("DESTINATION_PORT", w.at("Haifa")), ("WAYPOINT", levant)],
          ])
    # Left to itself the Mediterranean Fleet lies off Cyprus and Haifa for
    # the whole war while Italy's few warships sink the landings in Italy:
    # its ships there sail for the Gulf of Naples, where they meet the
    # Italian fleet, and Rome falls by the end of 1944 in three games in
    # four rather than in two in three.
    write(target, templates, "Events", "naval_loop", "Fleets run the length of the Mediterranean, and the "
          "Mediterranean Fleet sails from the Levant for the Gulf of Naples.", [
        event("Mediterranean run", "", 2) + [("COUNTRY_ID", "1"), ("TRIGGER", "50"), ("DELAY", "2"),
                                             ("FAILED_DELAY", "4"), ("START_POSITION", w.sea_near(36.0, -4.0)),
                                             ("FINISH_POSITION", w.sea_near(31.8, 29.0))],
        event("Italian convoy run", "", 2) + [("COUNTRY_ID", "6"), ("TRIGGER", "50"), ("DELAY", "1"),
                                              ("FAILED_DELAY", "3"), ("START_POSITION", w.sea_near(38.0, 15.0)),
                                              ("FINISH_POSITION", w.sea_near(33.2, 13.2))],
        event("Mediterranean Fleet sortie", "", 2) + [("COUNTRY_ID", "1"), ("TRIGGER", "50"), ("DELAY", "2"),
                                                      ("FAILED_DELAY", "4"),
                                                      ("START_POSITION", w.sea_in(32.0, 36.7, 31.0, 36.7)),
                                                      ("FINISH_POSITION", w.sea_in(39.5, 41.0, 12.5, 15.0, "Naples"))],
    ])
    # The armies raised for the campaigns of 1940 and 1941, the American
    # divisions raised for the war in Europe and the Soviet reserves come in
    # by script on their dates: the forces of 1939 and the production hold
    # too little for them. The Americans muster at New York, on their own
    # land, where every unit of an event finds a place (on the land of an
    # ally only the first would), and the transports carry them to Britain;
    # for the same reason Britain's armies and warships for North Africa and
    # the Mediterranean come at Haifa, in British Palestine. Britain itself
    # is full by 1944 (an event there found no free place beside any of its
    # towns and ports and never came), so its last army comes at Haifa in
    # June 1943, in time to sail with the landings in Italy: Rome then falls
    # by the end of 1944 in two games of three, against three of five when
    # it came in October. Once Italy has surrendered Germany gathers some
    # twenty units in its north: two more British armies come at Naples in
    # February and June 1944, or Germany took Rome back in a game in three.
    # The armies massed in East Prussia and Silesia for
    # June 1941 and those sent east for the summer of 1942, when the Axis
    # stands deepest in the Soviet Union, carry it a fifth of the way in. The
    # armies for the Balkans come at Vienna in March 1941 and drive on Athens
    # from Sofia once Bulgaria has joined the Axis: Greece, which holds two
    # corps, then falls in the summer of 1941 rather than late or never.
    reinforcements = [
        ("German reserves in the Ruhr", 5, "Essen", "1940/03/01", "Germany calls up its reserves for the west.",
         [2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 6, 6, 6, 6, 6, 6, 6, 6, 7, 7, 7]),
        ("German reserves on the Rhine", 5, "Frankfurt", "1940/03/01", "", [2, 2, 2, 6, 6, 7, 1, 1]),
        ("German second wave", 5, "Frankfurt", "1940/04/01", "", [2, 2, 2, 6, 6, 7, 7]),
        ("German armies in East Prussia", 5, "Königsberg", "1941/06/06", "Germany masses its armies in the east.",
         [2, 2, 2, 2, 2, 6, 6, 6, 6, 1, 1]),
        ("German armies in Silesia", 5, "Breslau", "1941/06/06", "", [2, 2, 2, 6, 6, 6, 6, 6, 1, 1]),
        ("German armies for the Balkans", 5, "Vienna", "1941/03/01", "", [2, 2, 2, 2, 6, 6, 6, 1]),
        ("German armies for the summer offensive", 5, "Breslau", "1942/05/01", "", [2, 2, 2, 2, 6, 6, 6, 6, 1, 1]),
        ("British Eighth Army reinforcements", 1, "Haifa", "1942/09/01",
         "The Eighth Army is reinforced for El Alamein.", [2, 2, 6, 6, 1, 7]),
        ("British Force H", 1, "Haifa", "1942/10/01", "", [9, 10, 11]),
        ("British Mediterranean squadron", 1, "Haifa", "1943/03/01", "Warships reinforce the Mediterranean Fleet.",
         [9, 10, 10, 11, 10]),
        ("American divisions for Europe", 3, "New York", "1942/02/01", "American divisions muster for Europe.",
         [2, 2, 6, 1, 1]),
        ("American divisions for North Africa", 3, "New York", "1942/08/01", "", [2, 6, 1, 1]),
        ("American armies for the invasion", 3, "New York", "1943/06/01", "", [2, 2, 2, 6, 6, 1, 1]),
        ("British Tenth Army", 1, "Haifa", "1943/06/01", "British reinforcements reach the Middle East for Italy.",
         [2, 2, 2, 6, 6, 1]),
        ("British armies in Italy", 1, "Naples", "1944/02/01", "British reinforcements land at Naples.",
         [2, 2, 2, 6, 6, 1, 1]),
        ("British armies for the Gothic Line", 1, "Naples", "1944/06/01", "", [2, 2, 6, 6, 1, 1]),
        ("Soviet winter reserves", 4, "Moscow", "1942/11/19", "The Red Army gathers for the winter offensive.",
         [2, 2, 6, 6, 1]),
        ("Soviet summer reserves", 4, "Moscow", "1943/07/12", "", [2] * 10 + [6] * 6 + [7] * 4),
        ("Soviet reserves for Bagration", 4, "Moscow", "1944/06/22", "", [2] * 14 + [6] * 12 + [7] * 4),
        ("Soviet reserves for the Vistula", 4, "Moscow", "1945/01/12", "", [2] * 10 + [6] * 6 + [7] * 4),
    ]
    # A unit event comes on its date or on the first turn its condition
    # position holds; each asks for 99 enemy units on its gathering place,
    # which never stand there, so it comes on its date.
    def arrival(country, place):
        return w.at(place) + " [0, 0] [99, 99] [%d]" % (ALLIES if SIDE[country] == AXIS else AXIS)

    write(target, templates, "Events", "unit", "Reinforcements raised for the great campaigns.", [
        event(name, popup) +
        [("COUNTRY_ID", str(c)), ("TRIGGER", "100"), ("DESTINATION_RESOURCE", w.at(place)), ("DATE", date),
         ("CONDITION_POSITION", arrival(c, place)),
         ("UNIT", ["%d [10] [1.0] []" % unit for unit in units])]
        for name, c, place, date, popup, units in reinforcements])
    write(target, templates, "Events", "popup", "News of the war.", [
        event("The war begins", "Germany invades Poland.") + [("COUNTRY_ID", "5"), ("TRIGGER", "100"),
                                                             ("DATE", "1939/09/01")],
        event("Britain and France declare war", "Britain and France declare war on Germany.") +
        [("COUNTRY_ID", "1"), ("TRIGGER", "100"), ("DATE", "1939/09/03")],
    ])


NAMES = {3: "The United States", 4: "The Soviet Union", 6: "Italy", 8: "Albania", 11: "Latvia", 12: "Belgium",
         13: "Bulgaria", 16: "Denmark", 18: "Estonia", 19: "Finland", 20: "Greece", 21: "Hungary", 23: "Iran",
         27: "Libya", 28: "Lithuania", 29: "Luxembourg", 31: "The Netherlands", 32: "Norway", 36: "Romania",
         37: "Saudi Arabia", 43: "Turkey", 45: "Yugoslavia"}


def name_of(country):
    return NAMES[country]


UNIT_KEYS = ["HQ", "CORPS", "ARMY", "ENGINEERS", "PARATROOPS", "ROCKETS", "TANK_GROUP", "AIR_FLEET", "BOMBERS",
             "BATTLESHIP", "CRUISER", "CARRIER", "SUB"]
RESEARCH_KEYS = ["INFANTRY", "HEAVY_TANKS", "JETS", "HEAVY_BOMBERS", "GUN_LAYING_RADAR", "LONG_RANGE_AIRCRAFT",
                 "ADVANCED_SUBS", "ROCKETS", "ANTI_TANK", "MOTORIZATION", "ANTI_SUBMARINE", "ANTI_AIRCRAFT_RADAR",
                 "AMPHIBIOUS_WARFARE", "INTELLIGENCE", "INFRASTRUCTURE", "PRODUCTION", "INDUSTRIAL"]


def shares(keys, given):
    return [(key, "%d [%d]" % given.get(key, (0, 0))) for key in keys]


def ai_plans(w, target, templates):
    # Britain's island fills up: it buys more ships and aircraft than
    # divisions, which wait there for the transports.
    britain = {"HQ": (10, 1), "CORPS": (15, 1), "ARMY": (15, 1), "ENGINEERS": (5, 1), "PARATROOPS": (5, 1),
               "TANK_GROUP": (10, 1), "AIR_FLEET": (30, 1), "BOMBERS": (30, 1), "BATTLESHIP": (15, 1),
               "CRUISER": (15, 1), "CARRIER": (15, 1), "SUB": (15, 1)}
    # The chance of each type on each buying pass, and the most bought then.
    purchases = {
        5: {"HQ": (15, 1), "CORPS": (60, 3), "ARMY": (40, 2), "ENGINEERS": (10, 1), "PARATROOPS": (10, 1),
            "TANK_GROUP": (40, 2), "AIR_FLEET": (40, 2), "BOMBERS": (15, 1), "SUB": (25, 2), "ROCKETS": (5, 1)},
        # Italy's army stays the size of its war in Africa and the Balkans,
        # and it builds no battleships or cruisers: with them its fleet sank
        # every Allied landing in Italy.
        6: {"HQ": (10, 1), "CORPS": (20, 1), "ARMY": (15, 1), "TANK_GROUP": (20, 1), "AIR_FLEET": (20, 1),
            "SUB": (5, 1)},
        # Until 1944 Britain buys a third of the aircraft: its air fleets
        # and bombers wore down Germany's guards on the Channel coast, which
        # are not refilled there, and the landing met nobody.
        1: dict(britain, AIR_FLEET=(10, 1), BOMBERS=(10, 1)),
        2: {"HQ": (10, 1), "CORPS": (25, 1), "ARMY": (15, 1), "ENGINEERS": (5, 1), "TANK_GROUP": (10, 1),
            "AIR_FLEET": (20, 1), "BOMBERS": (10, 1), "SUB": (10, 1)},
        4: {"HQ": (10, 1), "CORPS": (40, 4), "ARMY": (25, 2), "ENGINEERS": (10, 1), "TANK_GROUP": (20, 1),
            "AIR_FLEET": (20, 1), "BOMBERS": (10, 1), "SUB": (10, 1)},
        # America's land units wait in its box for the transports: it buys
        # more ships and aircraft than divisions.
        3: {"HQ": (10, 1), "CORPS": (15, 1), "ARMY": (15, 1), "TANK_GROUP": (10, 1), "AIR_FLEET": (30, 2),
            "BOMBERS": (30, 2), "BATTLESHIP": (15, 1), "CRUISER": (15, 1), "CARRIER": (20, 1), "SUB": (15, 1)},
    }
    # A power buys on one pass a turn unless it holds more than four turns'
    # income: with the purchases of 1939 the Soviet Union spent less a pass
    # than it earned from 1943 and held some 1,500 production points
    # unspent late in the war. From 1943 it buys about as much a pass as
    # Germany. From 1944 Britain buys aircraft and land units at twice the
    # chances of 1939, two at a time: with few aircraft to the end Berlin
    # stood at the last date in some games, and with the chances of 1939
    # Paris stayed German to the end of 1944 in half the games. The first
    # event of a country in effect is the one it buys by, so the later one
    # comes first.
    later = {4: ("1943/01/01", {"HQ": (10, 1), "CORPS": (60, 4), "ARMY": (40, 2), "ENGINEERS": (10, 1),
                                "TANK_GROUP": (40, 2), "AIR_FLEET": (40, 2), "BOMBERS": (15, 1),
                                "SUB": (5, 1)}),
             1: ("1944/01/01", dict(britain, CORPS=(30, 2), ARMY=(30, 2), TANK_GROUP=(30, 2),
                                    AIR_FLEET=(60, 2), BOMBERS=(60, 2)))}
    write(target, templates, "AI", "purchase", "What each major power buys.", [
        plan(name_of_major(c) + " purchases from " + date[:4], "", c) + shares(UNIT_KEYS, given) +
        [("DATE", date)] + w.plan_conditions(c) for c, (date, given) in later.items()] + [
        plan(name_of_major(c) + " purchases", "", c) + shares(UNIT_KEYS, given) +
        [("DATE", "1939/09/01")] + w.plan_conditions(c) for c, given in purchases.items()])
    # The chance of a chit in each field on each pass.
    research = {
        5: {"INFANTRY": (30, 2), "HEAVY_TANKS": (40, 2), "JETS": (25, 1), "ADVANCED_SUBS": (30, 1),
            "ROCKETS": (20, 1), "ANTI_TANK": (30, 1), "MOTORIZATION": (30, 1), "INDUSTRIAL": (30, 1)},
        6: {"INFANTRY": (50, 1), "ADVANCED_SUBS": (40, 1), "ANTI_TANK": (30, 1), "INDUSTRIAL": (30, 1)},
        # Britain's island and build limits fill up before its treasury
        # does: research takes the rest. A field where a power leads its
        # enemies advances only while its level is not above its
        # intelligence level, so Britain researches intelligence and the
        # fields it starts without rather than those it leads at level 1
        # (radar, anti-submarine warfare, industry), where its chits lay idle
        # and held its research budget; production technology, which makes
        # its units cheaper, is left out.
        1: {"INFANTRY": (50, 2), "HEAVY_BOMBERS": (50, 2), "LONG_RANGE_AIRCRAFT": (30, 1), "INTELLIGENCE": (60, 3),
            "AMPHIBIOUS_WARFARE": (50, 2), "JETS": (30, 1), "ANTI_TANK": (40, 1), "HEAVY_TANKS": (30, 1),
            "MOTORIZATION": (30, 1)},
        2: {"INFANTRY": (50, 2), "ANTI_TANK": (50, 2), "INDUSTRIAL": (30, 1)},
        4: {"HEAVY_TANKS": (50, 2), "INFANTRY": (40, 1), "ANTI_TANK": (40, 1), "INDUSTRIAL": (40, 1),
            "PRODUCTION": (30, 1), "MOTORIZATION": (30, 1)},
        3: {"LONG_RANGE_AIRCRAFT": (40, 2), "HEAVY_BOMBERS": (40, 2), "INDUSTRIAL": (50, 2), "PRODUCTION": (40, 1),
            "AMPHIBIOUS_WARFARE": (40, 1), "ANTI_SUBMARINE": (30, 1), "INFANTRY": (30, 1)},
    }
    write(target, templates, "AI", "research", "Where each major power invests in research.", [
        plan(name_of_major(c) + " research", "", c) + shares(RESEARCH_KEYS, given) +
        [("DATE", "1939/09/01")] + w.plan_conditions(c) for c, given in research.items()])
    # The minors that joined a side lean to it from the start and enter on
    # their dates; courting would bring them in early, and the neutrals that
    # stayed out are courted by nobody.
    diplomacy = [(5, 6)]
    write(target, templates, "AI", "diplomacy", "Germany courts Italy.", [
        plan(name_of_major(c) + " courts country %d" % d, "", c) + [("DIPLOMATIC_ID", str(d)),
                                                                    ("DATE", "1939/09/01")] + w.plan_conditions(c)
        for c, d in diplomacy])
    # Paris is no fortress: France keeps no guard there, as in June 1940;
    # nor does Italy in Rome, which its guard held against every landing.
    # Liberated Paris and Rome are guarded once the Allies hold them: left
    # empty, Germany's armies walked back into them.
    # Leningrad, beside Finland's border, is held on its tile and on the
    # Soviet tiles around it, Kronstadt among them: with a guard on its tile
    # alone the Axis held it in 22 games of 40, most often from 1942 or 1943
    # to the end of the war; with the ring in 7 of 40.
    # Germany holds the coast of occupied France from August 1940, with
    # the units that stand on it when the campaign in the west is over, on
    # every tile France held at the start with a sea neighbour (a garrison
    # plan keeps the units that stand on its positions; coast tiles, land
    # and water in one, are never filled again, so the plan must start
    # while the armies of 1940 stand there, and those that weaken and
    # leave for a city to mend are not replaced: dated June 1941 or April
    # 1941 the coast held none to two by 1944; north of 47 degrees alone
    # none to five). From June 1941 it also holds, for as long as it holds
    # Berlin, the land tiles north of 47 degrees within three steps of that
    # coast, leaving out ports and the tiles within three steps of Paris,
    # which its rules fill again by move, rail and purchase: the reserve
    # behind the beaches. With the block between Paris and the German
    # border instead the coast held none or one from 1943 to the landing.
    # A guard on the tiles next to Paris, or one brought by rail in April or
    # May 1944, met the landings no more often; nor did the reserve held one
    # and two steps behind Normandy instead of south of 48 degrees, plans
    # that run 300 turns, or a corps limit of 90. Dated 1 July 1940 the coast
    # plan held no more by 1944, and France fell later; dated 1 August rather
    # than 1 September it takes more of the armies of 1940 (4 or more on the
    # coast in 53 games of 70 rather than 51 on seeds 1201 to 1270, 73 of 100
    # rather than 64 on seeds 10001 to 10100).
    # From June 1941 it also holds the land tiles next to the coast of the
    # Channel and the Bay of Biscay that neither plan holds: one step behind
    # the beaches, where the landings come ashore next to them, and refilled
    # like the reserve. On seeds 701 to 740, 5 or more German land units
    # stood next to the landings in June or July 1944 in 25 games of 40 (19
    # without), and four or more British and American ones stood in France
    # in June 1944 in 30 (33 without); held on the Channel alone, in 20 and
    # 22; dated May 1944, in 18 and 33.
    # That guard leaves out the tiles within three steps of Paris, as the
    # reserve does: held there too, it was a ring of guards, refilled all
    # summer, that the drives on Paris stood before for months. Leaving out
    # two steps, on seeds 16001 to 16040 Paris was liberated by the end of
    # 1944 in 31 games of 40 rather than 26 (in six games read turn by turn
    # where it stayed German, three to ten German land units, most often
    # five or more, stood within two steps of it in June 1944, against none
    # to four in four where it was freed that summer); leaving out three, in
    # 13 of 16 games rather than 8 (seeds 16081 to 16090 and the six of
    # 16041 to 16080 where it stayed German through 1944 with two), and in
    # a hundred games at seeds not tuned to (18101 to 18200) in 86 rather
    # than 74. Measured on seeds 16041 to 16080 and dropped: a second
    # British and American drive on Paris from August 1944 (34 of 40, as
    # without it), and the drives on Paris running 8 turns rather than 24
    # (28). Measured on seeds 16001 to 16040 and dropped: the
    # Soviet drive on Berlin from 12 January 1945 (24 of 40: Berlin fell as
    # often in 1944), the western drives on Berlin taking no units from the
    # drives on Paris (24), the landings on France running 8 turns rather
    # than 16 (22), the guard next to Paris dropped while two Allied units
    # stand within two steps of it (25), and drives on Paris that may take
    # units from defensive plans (21; of nine units each, 23).
    leningrad = [w.at("Leningrad")] + ["%d,%d" % n for n in g.all_neighbours(*w.named["Leningrad"])
                                       if w.owners[n[1]][n[0]] == 4]
    paris = w.named["Paris"]
    around_paris = {paris}
    for _ in range(3):
        around_paris |= {n for p in around_paris for n in g.all_neighbours(*p)}
    french_coast = {(x, y) for y in range(g.HEIGHT) for x in range(g.WIDTH)
                    if w.owners[y][x] == 2 and any(w.owners[ny][nx] == 0 for nx, ny in g.all_neighbours(x, y))}
    behind_the_coast = set(french_coast)
    for _ in range(3):
        behind_the_coast |= {n for p in behind_the_coast for n in g.all_neighbours(*p)}
    atlantic_wall = w.tiles_of(2, lambda x, y, lat, lon: lat > 47.0 and not w.port_at(x, y) and
                               (x, y) not in around_paris and (x, y) not in french_coast and
                               (x, y) in behind_the_coast)
    atlantic_shore = sorted({n for p in french_coast if g.centre(*p)[1] < 2.5 for n in g.all_neighbours(*p)
                             if w.owners[n[1]][n[0]] == 2 and n not in french_coast and not w.port_at(*n) and
                             n not in around_paris and "%d,%d" % n not in atlantic_wall}, key=lambda t: (t[1], t[0]))
    capitals = [("Hold Berlin", 5, ["Berlin"], "1939/09/01", None),
                ("Hold London", 1, ["London"], "1939/09/01", None),
                ("Hold Moscow", 4, ["Moscow"], "1939/09/01", None),
                ("Hold Leningrad", 4, leningrad, "1939/09/01", None),
                ("Hold Washington", 3, ["Washington"], "1939/09/01", None),
                ("Hold Paris", 2, ["Paris"], "1944/05/25", None),
                ("Hold liberated Paris", 1, ["Paris"], "1944/05/25", "Paris"),
                ("Hold Rome", 1, ["Rome", "Naples", "Florence", "Milan", "Turin", "Venice"], "1943/09/01", "Rome"),
                ("Hold the shore behind the Atlantic coast", 5, ["%d,%d" % t for t in atlantic_shore], "1941/06/01",
                 None),
                ("Hold the land behind the coast", 5, atlantic_wall, "1941/06/01", None),
                ("Hold the coast of France", 5, w.tiles_of(2, lambda x, y, lat, lon: (x, y) in french_coast),
                 "1940/08/01", None)]
    write(target, templates, "AI", "garrison", "Each power keeps a guard in its capitals, and the Allies in "
          "liberated Paris and Rome; Germany holds occupied France's coast and north.", [
        plan(name, "", c) + [("LENGTH", "20"), ("GOAL_POSITION", [p if "," in p else w.at(p) for p in held]),
                             ("DATE", date)] +
        w.plan_conditions(c, w.at(friendly) if friendly else None) for name, c, held, date, friendly in capitals])
    # No build-up: a build-up offensive is dropped once its goal's country is
    # at war, and one that gets past it declares war on a neutral goal. The
    # Axis moves every four weeks in the spring, on 5 April and 3 May 1940:
    # the attack on Denmark comes on the first of them, the attack in the
    # west on the second, the day the Low Countries enter the war, so that
    # they fall in May and France by the end of the summer.
    offensives = [
        (5, "Warsaw", "1939/09/01", 16, "German armies march on Warsaw."),
        (5, "Copenhagen", "1940/04/01", 4, "German troops cross into Denmark."),
        (5, "Brussels", "1940/05/01", 12, "German armies strike through the Low Countries."),
        (5, "Amsterdam", "1940/05/01", 4, ""),
        (5, "Paris", "1940/05/01", 30, "German armies strike in the west."),
        (5, "Belgrade", "1941/04/06", 6, "Germany invades Yugoslavia."),
        (5, "Athens", "1941/03/28", 8, "Germany invades Greece."),
        (5, "Moscow", "1941/06/22", 30, "Germany invades the Soviet Union."),
        (5, "Leningrad", "1941/06/22", 15, ""),
        (5, "Kiev", "1941/06/22", 15, ""),
        (6, "Alexandria", "1940/09/13", 6, "Italy advances into Egypt."),
        (1, "Tripoli", "1941/01/01", 6, ""),
        (3, "Tripoli", "1942/11/15", 8, "American armies advance on Tripoli."),
        (4, "Berlin", "1944/09/15", 12, ""),
        (4, "Warsaw", "1943/07/01", 16, "The Red Army goes over to the offensive."),
        (1, "Rome", "1943/09/03", 4, "The Allies invade Italy."),
        (1, "Paris", "1944/06/02", 6, ""),
        (2, "Essen", "1940/09/01", 8, ""),
    ]
    # An offensive ends once its units stand three times worse against the
    # enemy than when it began, which one that starts out of contact does
    # within its first turn; the drives that took the war's great goals come
    # again, without a message, whenever the last has ended, for as long as
    # the goal's country fights on.
    drives = [
        (5, "Warsaw", "1939/09/01", 16, 33),
        (5, "Paris", "1940/05/01", 36, 2),
        (5, "Brussels", "1940/05/01", 12, 12),
        (5, "Athens", "1941/03/28", 8, 20),
        (5, "Copenhagen", "1940/04/01", 4, 16),
        (5, "Moscow", "1941/06/22", 30, 4),
        (5, "Leningrad", "1941/06/22", 15, 4),
        (5, "Kiev", "1941/06/22", 15, 4),
        # The drive on Berlin comes before the one on Warsaw and asks for no
        # more units than the Red Army has free or on offensives (one of 20
        # waited until 1945); it starts in mid-September 1944, after the
        # summer reserves of June have broken the front. From June, Berlin
        # fell before 1945 in one game of five, most often before the Western
        # Allies had landed in strength; from August, 15 British and American
        # units stood in France in three games of four, against four of five
        # from September. The Western Allies drive from the Normandy beaches
        # on Paris and Berlin, on Paris from the Allied turn of 2 June 1944,
        # the turn the landings come ashore.
        (4, "Berlin", "1944/09/15", 12, 5),
        (4, "Warsaw", "1943/07/01", 16, 5),
        (1, "Paris", "1944/06/02", 6, 5),
        # The Americans drive on Paris beside the British: with the British
        # drive alone the West stood a tile or two from Paris for months.
        (3, "Paris", "1944/06/02", 6, 5),
        # The Eighth Army drives on Tripoli from El Alamein while Libya
        # fights on.
        (1, "Tripoli", "1942/10/23", 10, 27),
        (1, "Rome", "1943/09/10", 4, 6),
        (3, "Rome", "1943/09/10", 3, 6),
        (1, "Berlin", "1944/09/01", 8, 5),
        (3, "Berlin", "1944/09/01", 4, 5),
    ]
    # A drive on a goal already taken is put in force and dropped again on
    # every turn while its enemy fights on: the Soviet drive on Warsaw takes
    # no units from the other offensives, so it never strips the drive on
    # Berlin.
    # Germany's drives of 1939 and 1940 hold only while the United States
    # is not at war: once France was liberated in 1944 the drive on Paris,
    # renewed for as long as France fought on, sent 36 units back at Paris,
    # and France fell again.
    before_america = {(5, "Warsaw"), (5, "Paris"), (5, "Brussels"), (5, "Copenhagen")}

    # The drives on the Balkans gather their units from Vienna, where the
    # armies for them come in March 1941, and from Sofia once Bulgaria has
    # joined, not from Berlin.
    gathering = {(5, "Athens"): w.at("Sofia"), (5, "Belgrade"): w.at("Vienna")}

    def steal(country, goal):
        return "0" if (country, goal) == (4, "Warsaw") else "1"

    write(target, templates, "AI", "offensive", "The great land offensives of both sides, and the drives that "
          "renew them.", [
        plan("Offensive on " + goal, popup, c, 1) + [("SIZE", str(size)), ("BUILD_LENGTH", "0"), ("LENGTH", "24"),
                                                    ("GOAL_POSITION", w.at(goal)), ("DATE", date),
                                                    ("STEAL", steal(c, goal))] +
        w.plan_conditions(c, gathering.get((c, goal))) for c, goal, date, size, popup in offensives] + [
        plan("Drive on " + goal, "", c, 2) + [("SIZE", str(size)), ("BUILD_LENGTH", "0"), ("LENGTH", "24"),
                                              ("GOAL_POSITION", w.at(goal)), ("DATE", date),
                                              ("STEAL", steal(c, goal))] +
        w.plan_conditions(c, gathering.get((c, goal)), against=enemy,
                          also=[AMERICA_NEUTRAL] if (c, goal) in before_america else [])
        for c, goal, date, size, enemy in drives])
    # Landings that come again while the country they strike fights on
    # (the last field): Germany's on Norway, the Allied landings at Rome, in
    # Sicily and at Salerno, and the armies waiting in Britain, which cross to
    # Normandy, the Seine and Flanders in wave after wave while Germany
    # fights on. A landing being readied is dropped while it finds fewer
    # units ready to board than its size (of 20 in Normandy none ever
    # sailed). A transport follows its plan's sea waypoints while more than
    # two goal positions are left and drops one only by standing on it, so a
    # waypoint lets one transport of a wave through a turn: the landings on
    # France, short crossings, have none, and every transport of a wave
    # makes for the coast the builder adds and lands as soon as half of them
    # are in reach. In the spring of 1944 the Allies move on 25 February, 7
    # April, 5 May and 2 June (the turn of 2 June ends on 16 June): dated
    # late in May and readied for one turn, the landings were put in force
    # on 2 June, sailed on 30 June and landed from 21 July. They are dated 31
    # December 1943. The British waves are readied for three turns, to find
    # their units and board them: they sail on 5 May and land on that turn
    # when they are in reach of the coast, else on the turn of 2 June. The
    # American waves are readied for two turns and sail on 7 April: those
    # from Britain board where the transports landed their divisions, at
    # Liverpool as often as not, and sail round Cornwall for two or three
    # turns; those from Oran and America have further to go. With the British
    # waves readied for two turns from 25 February and the Americans
    # gathered at London, four or more British and American divisions stood
    # in France in June 1944 in 22 of 51 untuned games and 7 of 12 tuning
    # games; readied as now, in 61 of 100 and 11 of 12, and with a third
    # American wave from Britain, for Flanders, in 73 of 100. A landing on
    # France holds while London is threatened from the sea, as it is whenever
    # German warships lie off the Thames (which dropped the British waves of
    # the spring again and again), and is dropped only while it is
    # threatened by land. The waves from Britain are small: its island is
    # crowded by 1944, and a landing of eight rarely found that many free to
    # board; of six, five and four the British found too few to put them in
    # force before the summer in some games.
    # The British sail for Bordeaux too: in some games their waves for the
    # Channel coast lay in port for months. Their wave for Bordeaux is
    # readied for two turns and sails with the Americans on 7 April: the
    # Biscay coast, not Normandy, is where Germany's guards of 1940 and 1941
    # still stand in 1944 (those of the Channel coast weaken and leave in
    # 1943), and readied for three turns that wave came ashore in July.
    # On seeds 1201 to 1270, 5 or more German land units stood next to the
    # landings in June or July 1944 in 34 games of 70 (31 with three turns),
    # and 15 or more British and American ones in France at once by June
    # 1945 in 51 (55); on seeds 10001 to 10100 in 58 and 82 of 100 (51 and
    # 85). Gathered at Plymouth, with the American wave for Bordeaux
    # gathered at Portsmouth, the first figure was 29 of 70; a British wave
    # of four, or the American one readied for one turn, met the landings
    # no more often.
    landings = [
        (5, "Oslo", "1940/04/09", 4, 16, [(58.5, 9.5)], "", 32),
        (5, "Bergen", "1940/04/09", 3, 16, [(60.4, 4.5)], "", 32),
        (3, "Oran", "1942/11/08", 4, 16, [(36.0, -2.0)], "American troops land in North Africa.", None),
        (1, "Palermo", "1943/07/10", 6, 24, [], "The Allies land in Sicily.", 6),
        (3, "Palermo", "1943/07/10", 3, 16, [], "", 6),
        (1, "Naples", "1943/09/09", 4, 16, [], "The Allies land at Salerno.", 6),
        (1, "Rome", "1943/06/01", 6, 16, [], "", 6),
        (3, "Naples", "1943/09/09", 3, 16, [], "", 6),
        (1, "Caen", "1943/12/31", 4, 16, [], "The Allies land in Normandy.", 5),
        (1, "Paris", "1943/12/31", 3, 16, [], "", 5),
        (1, "Lille", "1943/12/31", 3, 16, [], "", 5),
        (3, "Caen", "1943/12/31", 3, 16, [], "", 5),
        (3, "Lille", "1943/12/31", 3, 16, [], "", 5),
        (3, "Bordeaux", "1943/12/31", 4, 16, [], "", 5),
        (1, "Bordeaux", "1943/12/31", 3, 16, [], "", 5),
        (3, "Paris", "1943/12/31", 2, 16, [], "", 5),
    ]
    # The search for a landing's units starts from its friendly position
    # (else the capital): Germany gathers at Kiel; the British sail for Rome
    # from Alexandria, their base in Egypt, and the Eighth Army for Sicily
    # and Salerno from Tobruk, its port nearest Italy (no British unit stands
    # near Algiers); the Americans sail for Sicily and Salerno from Oran, for
    # Normandy from Britain, where the transports have carried the
    # divisions from America, and for Flanders from there too, gathering at
    # Portsmouth, so that the divisions nearest the Channel board first, for
    # the Seine straight from
    # America, and their army of North Africa, idle there once Tripoli has
    # fallen, sails for Bordeaux from Oran. The landings on France, the
    # American ones and the British one at Rome may take units from
    # defensive plans too: the divisions in Britain, America and Egypt stand
    # in them while no enemy is near.
    gathering = {(5, "Oslo"): w.at("Kiel"), (5, "Bergen"): w.at("Kiel"), (3, "Caen"): w.at("Portsmouth"), (3, "Lille"): w.at("Portsmouth"),
                 (1, "Rome"): w.at("Alexandria"), (1, "Palermo"): w.at("Tobruk"), (1, "Naples"): w.at("Tobruk"),
                 (3, "Palermo"): w.at("Oran"), (3, "Naples"): w.at("Oran"), (3, "Bordeaux"): w.at("Oran")}
    # Germany's first landings in Norway are readied at Kiel, where their
    # corps stand from the start, in the winter: a plan against a country
    # that is not yet at war holds only until it is, so they sail after one
    # turn, before Norway enters the war, and once at sea they need no
    # condition. The waves above follow while Norway fights on.
    first_landings = [(5, "Oslo", "1940/02/20", 4, 16, [(58.96, 10.05)], "Germany lands in Norway.", 32),
                      (5, "Bergen", "1940/02/20", 2, 16, [(60.4, 4.5)], "", 32)]
    write(target, templates, "AI", "amphibious", "Landings from the sea. The waves on France are readied from the "
          "last day of 1943 and sail in April and May 1944, so that they land in May and June; dated late in May "
          "1944, they landed from late July.", [
        plan("First landing at " + goal, popup, c, 1) +
        [("SIZE", str(size)), ("BUILD_LENGTH", "1"), ("LENGTH", str(length)),
         ("GOAL_POSITION", [w.at(goal)] + [w.sea_near(*p) for p in way]), ("DATE", date), ("STEAL", "1")] +
        w.plan_conditions(c, gathering.get((c, goal)), against=against, against_activation=0)
        for c, goal, date, size, length, way, popup, against in first_landings] + [
        plan(("Landings at " if against else "Landing at ") + goal, popup, c, 2 if against else 1) +
        [("SIZE", str(size)), ("BUILD_LENGTH", readied_for(c, goal, against)),
         ("LENGTH", str(length)),
         ("GOAL_POSITION", [w.at(goal)] + [w.sea_near(*p) for p in way]), ("DATE", date),
         ("STEAL", "3" if c == 3 or goal == "Rome" or on_france(c, against) else "1")] +
        w.plan_conditions(c, gathering.get((c, goal)), against=against, threat=1 if on_france(c, against) else 3)
        for c, goal, date, size, length, way, popup, against in landings])
    # No fleet plans: a fleet's first friendly position must be a water tile
    # of its own country, and this map's ports lie on coastal land, while a
    # plan without a friendly position is never put in force. The warships
    # keep to the moves the opponent makes without a plan.
    write(target, templates, "AI", "fleet", "No fleet keeps station: the map has no water tile of a country.", [])
    # A transport plan is dropped while it finds fewer units ready to board
    # than its size (of 8 none ever sailed), so each carries three at a
    # time: the Americans cross to Liverpool, Plymouth and Portsmouth, and
    # to Oran for North Africa; once the Allies hold Cherbourg or Brest the
    # British and the Americans ship divisions there (a transport to a port
    # the enemy holds is dropped at once), from the Allied turn of 2 June
    # 1944. From 1942 the Allied transports may take units from defensive
    # plans too.
    transports = [(1, "Port Said", "1940/06/10", 3), (6, "Tripoli harbour", "1940/06/10", 3),
                  (3, "Liverpool", "1942/01/01", 3), (1, "Haifa", "1941/01/01", 3), (3, "Mers el Kebir", "1942/10/15", 3),
                  (3, "Plymouth", "1943/01/01", 3), (3, "Portsmouth", "1943/06/01", 3),
                  (1, "Cherbourg", "1944/06/02", 3), (1, "Brest", "1944/06/02", 3),
                  (3, "Cherbourg", "1944/06/02", 3), (3, "Brest", "1944/06/02", 3)]
    write(target, templates, "AI", "transport", "Troops carried by sea to distant fronts.", [
        plan("Transport to " + goal, "", c) + [("SIZE", str(size)), ("BUILD_LENGTH", "2"), ("LENGTH", "10"),
                                               ("GOAL_POSITION", w.at(goal)), ("DATE", date),
                                               ("STEAL", "3" if SIDE[c] == ALLIES and date >= "1942" else "1")] +
        w.plan_conditions(c) for c, goal, date, size in transports])


MAJOR_NAMES = {1: "British", 2: "French", 3: "American", 4: "Soviet", 5: "German", 6: "Italian"}


def name_of_major(country):
    return MAJOR_NAMES[country]


def write_all(target, templates, named, owners):
    w = Writer(named, owners)
    events(w, target, templates)
    ai_plans(w, target, templates)
