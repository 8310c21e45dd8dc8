"""The countries of "Europe 1939", their production and research, and the
forces of September 1939 by where they gather."""

# Country id -> (owner letter, side 0 neutral 1 Axis 2 Allies, activation,
# parent major, unit name stem). The great powers not yet at war lean to the
# side they will join: a major that starts neutral has its forces taken off
# the map at the start, and a major that has leant to a side before it joins
# brings none back. A minor that joined a side lean to it from the start
# (its war entry is rolled for only then), under nobody (parent 7) until it
# joins; the neutrals that stayed out lean to no side.
COUNTRIES = {
    1: ("U", 2, 100, 0, "British"), 2: ("F", 2, 100, 0, "French"), 3: ("A", 2, 10, 0, "US"),
    4: ("R", 2, 10, 0, "Soviet"), 5: ("G", 1, 100, 0, "German"), 6: ("I", 1, 50, 0, "Italian"),
    8: ("a", 1, 0, 7, "Albanian"), 9: ("b", 2, 100, 2, "Algerian"), 11: ("d", 0, 0, 0, "Latvian"),
    12: ("e", 2, 0, 7, "Belgian"), 13: ("f", 1, 0, 7, "Bulgarian"), 14: ("g", 2, 100, 1, "Canadian"),
    16: ("i", 2, 0, 7, "Danish"), 17: ("j", 2, 100, 1, "Egyptian"), 18: ("k", 0, 0, 0, "Estonian"),
    19: ("l", 1, 0, 7, "Finnish"), 20: ("m", 2, 0, 7, "Greek"), 21: ("n", 1, 0, 7, "Hungarian"),
    22: ("o", 0, 0, 0, "Icelandic"), 23: ("p", 2, 0, 7, "Iranian"), 24: ("q", 2, 100, 1, "Iraqi"),
    25: ("r", 0, 0, 0, "Irish"), 26: ("s", 2, 100, 1, "Transjordan"), 27: ("t", 1, 0, 7, "Libyan"),
    28: ("u", 0, 0, 0, "Lithuanian"), 29: ("v", 2, 0, 7, "Luxembourg"), 30: ("x", 2, 100, 2, "Moroccan"),
    31: ("y", 2, 0, 7, "Dutch"), 32: ("z", 2, 0, 7, "Norwegian"), 33: ("O", 2, 100, 2, "Polish"),
    34: ("T", 0, 0, 0, "Portuguese"), 36: ("N", 1, 0, 7, "Romanian"), 37: ("S", 2, 0, 7, "Saudi"),
    38: ("E", 0, 0, 0, "Spanish"), 39: ("K", 0, 0, 0, "Swedish"), 40: ("H", 0, 0, 0, "Swiss"),
    41: ("Q", 2, 100, 2, "Syrian"), 42: ("V", 2, 100, 2, "Tunisian"), 43: ("Y", 2, 0, 7, "Turkish"),
    45: ("J", 2, 0, 7, "Yugoslav"), 35: ("c", 0, 0, 0, "Republican"), 44: ("w", 0, 0, 0, "Vichy"),
}
# The major a minor follows on joining the Axis and the Allies; the others
# follow Germany and Britain, Syria among them: a convoy may carry a minor's
# production only to a major it may follow, and Syria's ships to Britain
# (scripts.py).
PATRONS = {8: (6, 1), 27: (6, 1), 17: (6, 1), 20: (6, 1), 9: (6, 2), 30: (5, 2), 42: (6, 2),
           12: (5, 2), 29: (5, 2), 33: (5, 2), 44: (5, 2), 13: (5, 4), 21: (5, 4), 36: (5, 4), 35: (5, 4),
           11: (5, 4), 18: (5, 4), 28: (5, 4), 22: (5, 3)}
# Countries without land of their own in 1939: id -> holder.
ANNEXED = {10: 5, 15: 5}
# Republican Spain and Vichy France have no land until events give them
# some; 7, the neutral placeholder, stays out of the description.

# Production points in hand and the industrial modifier of every major.
# Italy's economy keeps its army to the size of its war in Africa and the
# Balkans: with more it held most of France once Germany was beaten.
ECONOMY = {1: (250, 85), 2: (80, 45), 3: (100, 100), 4: (200, 70), 5: (240, 160), 6: (60, 40)}
# Said in campaign.txt of the production points a major leaves unspent.
ECONOMY_WHY = ("Occupied France still collects the production of its empire, but a "
               "surrendered country buys nothing. Syria's production ships to Britain "
               "(Scripts/Events/convoy.txt), which takes it out of France's income from the "
               "start and brings Britain a quarter of it: on seeds 13001 to 13030 occupied "
               "France then stood at the cap of 9,999 more than 10 of its turns in none of 30 "
               "games, against 11 without (from October 1943 to September 1944 on, up to 17 "
               "turns); on seeds not tuned to (14001 to 14100), in none of 100 games, against "
               "27, on seeds 17001 to 17100, with the land next to Paris unguarded, in one "
               "of 100 (11 turns), and on seeds 18101 to 18200, with the land within three "
               "steps of Paris unguarded, in none (two with two steps, 12 and 14 turns). "
               "Liberated, France buys to its build limits within weeks and "
               "ends the war with the rest of its pile unspent.")
# Every country carries the rule values the editor gives it in a new
# campaign: 5 HQ attachments within 5 hexes for a major, 3 within 3 for a
# minor, cooperative, a build penalty of 10 for a major and 50 for a minor,
# a fortification delay of 30 and an occupation efficiency of 80. The values
# that differ, by key of campaign.txt: (key, value, countries, why).
COUNTRY_VALUES = [
    ("occupation", 30, [2, 33],
     "The resources Germany takes in Poland and France yield it three tenths "
     "of their strength (a share is read from the country that loses them)."),
    ("occupation", 0, sorted(c for c in COUNTRIES if c not in (2, 6, 27, 33)),
     "The resources an enemy takes yield it nothing but Italy's and Libya's, "
     "so that the ports the British take in Libya ship their armies to Italy "
     "and the towns they take there supply them, and Poland's and France's; "
     "the rest of the war is tuned on it. With 80 everywhere Germany sits at "
     "the production-point cap from 1942 and the Axis wins the war in 1942; "
     "with 25 (and none for the Soviet Union) Berlin falls in three games in "
     "four rather than nineteen in twenty."),
]
# Build limits beyond the rule tables' (country, unit type, limit): with a
# great power's Britain reached every limit it buys to by 1943 and ended
# the war with thousands of production points it could not spend, up to
# the cap of 9,999; the Soviet Union ended one game in four with exactly
# the 116 units its limits and the types it buys allowed; Germany stood at
# every limit it buys to from 1942 (its armies and tank groups above them
# with the reserves of 1940-1942) and held a median of 6,600 production
# points through 1943, up to the cap. With half as many again of the types
# it buys it holds some 950 through 1943 (at most 3,000 in 97 games of
# 100), and Berlin falls in 97 games of 100 rather than 84.
BUILD_LIMITS = [(1, 1, 96), (1, 2, 40), (1, 6, 28), (1, 7, 28), (1, 8, 16),
                (4, 1, 72), (4, 2, 30), (4, 6, 21), (4, 7, 21),
                (5, 1, 72), (5, 2, 30), (5, 6, 21), (5, 7, 21), (5, 8, 12), (5, 12, 24)]
BUILD_LIMITS_WHY = ("Britain may build twice as many corps, armies, tank groups, air fleets "
                    "and bombers as the rule tables give a great power, as with their limits "
                    "it ended the war with thousands of production points it could not spend, "
                    "the Soviet Union half as many corps, armies, tank groups and air "
                    "fleets again, as it reached their limits in one game in four and buys "
                    "more from 1943, and Germany half as many corps, armies, tank groups, air "
                    "fleets, bombers and submarines again, as it stood at its limits from 1942 "
                    "and held some 6,600 production points through 1943 (some 950 with these "
                    "limits, and Berlin still falls in 97 games of 100).")

# Research levels of September 1939: (country, area, level); areas 0
# infantry weapons, 1 heavy tanks, 2 jets, 3 heavy bombers, 4 gun laying
# radar, 5 long range aircraft, 6 advanced subs, 8 anti tank, 9
# motorization, 10 anti submarine, 11 anti aircraft radar, 12 amphibious,
# 14 infrastructure, 15 production, 16 industrial.
RESEARCH = [
    (5, 0, 1), (5, 1, 1), (5, 9, 1), (5, 6, 1), (5, 14, 1),
    (1, 4, 1), (1, 10, 1), (1, 11, 1), (1, 16, 1),
    (2, 0, 1), (2, 8, 1),
    (3, 5, 1), (3, 15, 1), (3, 16, 1),
    (4, 0, 1), (4, 1, 1), (4, 14, 1),
    (6, 6, 1),
]

# (country, type, count, lat, lon, land of): units gather round the point on
# the land of the given country (0: at sea; None: their own).
FORCES = [
    # Germany: the attack on Poland, the West wall, the fleet.
    (5, 0, 2, 52.5, 16.0, None), (5, 0, 1, 50.0, 7.5, None),
    (5, 1, 6, 53.8, 20.5, None), (5, 1, 6, 53.4, 16.4, None), (5, 1, 6, 50.6, 17.8, None),
    (5, 1, 3, 49.0, 20.0, None), (5, 1, 6, 49.8, 7.4, None), (5, 1, 2, 52.5, 13.4, None),
    (5, 1, 1, 47.8, 14.0, None),
    (5, 2, 4, 52.8, 16.8, None), (5, 2, 3, 50.9, 17.5, None),
    (5, 6, 3, 53.3, 17.3, None), (5, 6, 4, 50.7, 18.4, None), (5, 6, 1, 49.3, 19.6, None),
    (5, 7, 3, 52.0, 15.0, None), (5, 7, 2, 51.0, 9.0, None),
    # The landing force for Norway waits at Kiel.
    (5, 1, 2, 54.2, 9.9, None), (5, 2, 2, 54.2, 9.9, None),
    (5, 9, 2, 54.8, 7.0, 0), (5, 10, 3, 54.8, 12.0, 0), (5, 12, 4, 55.5, 5.0, 0),
    # Poland: the armies of the frontier, too thin to hold it for long (a
    # minor with many units left at home holds out turn after turn once
    # Warsaw has fallen).
    (33, 1, 2, 52.5, 18.5, None), (33, 1, 1, 50.3, 19.5, None), (33, 1, 1, 53.2, 21.0, None),
    (33, 1, 1, 52.2, 21.0, None), (33, 2, 1, 51.8, 19.0, None), (33, 6, 1, 51.0, 20.5, None),
    (33, 7, 1, 52.3, 21.5, None),
    # France and her empire. The Maginot Line holds three corps, the Alps
    # two and the north little more than the British corps: with more the
    # German drive on Paris stalled into the autumn, and France held out to
    # the spring of 1941 now and then. With a corps more on each front and
    # a third air fleet Paris fell by mid-June 1940 in one game in four
    # and France by the end of July in four in five; without them in one
    # in two and nine in ten.
    (2, 0, 1, 49.5, 5.5, None), (2, 0, 1, 48.86, 2.35, None),
    (2, 1, 3, 49.0, 6.8, None), (2, 1, 1, 50.4, 3.3, None), (2, 1, 2, 45.5, 6.6, None),
    (2, 2, 1, 49.2, 5.0, None), (2, 2, 1, 49.8, 3.5, None), (2, 6, 2, 49.3, 3.0, None),
    (2, 7, 2, 48.7, 3.5, None),
    (2, 9, 2, 48.0, -5.6, 0), (2, 9, 1, 42.8, 6.2, 0), (2, 10, 3, 42.5, 5.0, 0), (2, 12, 2, 47.0, -4.0, 0),
    (9, 1, 2, 36.5, 3.0, None), (30, 1, 2, 34.0, -6.5, None), (42, 1, 1, 36.0, 9.5, None),
    (41, 1, 2, 33.8, 36.3, None),
    # The United Kingdom, the Commonwealth and the Middle East.
    (1, 0, 1, 51.5, -0.5, None), (1, 1, 5, 52.0, -1.0, None), (1, 1, 2, 55.9, -3.5, None),
    (1, 1, 1, 50.5, 2.5, 2), (1, 2, 1, 51.6, 0.2, None), (1, 6, 1, 51.2, -1.5, None),
    (1, 7, 4, 52.5, 0.0, None), (1, 1, 2, 31.2, 29.5, 17), (1, 1, 1, 31.8, 35.0, None),
    (1, 7, 1, 30.5, 31.5, 17),
    (1, 9, 3, 59.2, -2.0, 0), (1, 9, 1, 36.0, -6.5, 0), (1, 9, 2, 32.5, 29.0, 0),
    (1, 10, 2, 50.3, -2.5, 0), (1, 10, 2, 35.5, 15.5, 0), (1, 10, 1, 58.0, 1.0, 0),
    (1, 11, 1, 59.3, -4.0, 0), (1, 11, 1, 35.3, 14.0, 0),
    (1, 12, 2, 55.0, 3.0, 0), (1, 14, 1, 50.5, -3.5, 0),
    (14, 1, 2, 59.0, -25.0, None), (17, 1, 2, 30.5, 30.0, None), (24, 1, 2, 33.3, 44.4, None),
    (26, 1, 1, 32.0, 36.0, None),
    # Italy, Libya and Albania.
    (6, 0, 1, 45.5, 9.0, None), (6, 1, 5, 45.3, 7.6, None), (6, 1, 3, 46.0, 12.5, None),
    (6, 1, 2, 41.9, 12.5, None), (6, 1, 2, 40.8, 14.5, None), (6, 1, 1, 38.0, 14.0, None),
    (6, 2, 2, 45.2, 9.5, None), (6, 2, 1, 45.6, 12.8, None), (6, 6, 1, 45.0, 10.5, None),
    (6, 7, 2, 44.5, 11.3, None), (6, 7, 1, 40.6, 16.5, None),
    # Italy's fleet is small: a bigger one sank every landing in Italy.
    (6, 9, 1, 39.8, 17.8, 0), (6, 9, 1, 40.5, 13.5, 0), (6, 10, 2, 37.5, 16.0, 0), (6, 12, 2, 38.5, 11.0, 0),
    # The garrisons of Libya and Albania are their own countries' corps: a
    # unit may stand on another country's land only while both are at war.
    (27, 1, 4, 32.5, 13.5, None), (27, 1, 3, 32.0, 22.5, None), (8, 1, 2, 41.3, 19.8, None),
    (27, 1, 2, 32.5, 15.0, None), (8, 1, 1, 41.0, 20.0, None),
    # The Soviet Union. Its frontier armies are thin enough for the Axis to
    # take a fifth of its land in 1941-42.
    (4, 0, 1, 55.75, 37.6, None), (4, 0, 1, 50.5, 30.5, None),
    (4, 1, 3, 54.5, 28.5, None), (4, 1, 3, 50.0, 28.5, None), (4, 1, 4, 59.5, 30.5, None),
    (4, 1, 3, 55.7, 37.6, None), (4, 1, 2, 46.7, 30.5, None), (4, 1, 2, 41.8, 44.5, None),
    (4, 1, 1, 68.5, 33.0, None),
    (4, 2, 1, 53.5, 29.0, None), (4, 2, 1, 49.5, 29.0, None), (4, 2, 2, 55.3, 36.0, None),
    (4, 6, 2, 52.5, 29.5, None), (4, 6, 2, 50.0, 31.0, None), (4, 7, 2, 55.5, 38.5, None),
    (4, 7, 2, 50.5, 32.0, None),
    (4, 9, 1, 59.9, 28.5, 0), (4, 10, 1, 59.9, 27.5, 0), (4, 10, 1, 44.0, 33.0, 0),
    (4, 12, 2, 43.5, 34.0, 0), (4, 12, 1, 59.7, 26.0, 0),
    # The United States, far across the Atlantic.
    (3, 1, 4, 41.5, -24.5, None), (3, 7, 2, 43.0, -25.0, None), (3, 9, 4, 41.0, -21.0, 0),
    (3, 10, 3, 44.0, -21.0, 0), (3, 11, 2, 38.0, -21.0, 0), (3, 12, 2, 46.0, -21.0, 0),
    # Neutral minors. Norway and the Low Countries hold no more than they
    # did for weeks in 1940; Norway's army stands at Trondheim, away from
    # the capital that the landings took on their first day. Greece holds
    # two corps: with five it stood into 1942 or to the end in half the
    # games.
    (32, 1, 1, 63.4, 10.4, None), (16, 1, 1, 55.5, 9.5, None), (31, 1, 2, 52.0, 5.5, None),
    (12, 1, 1, 50.8, 4.8, None), (40, 1, 4, 47.0, 8.0, None), (38, 1, 6, 40.4, -3.7, None),
    (34, 1, 3, 39.5, -8.5, None), (25, 1, 2, 53.3, -7.5, None), (20, 1, 2, 39.5, 22.0, None),
    (13, 1, 4, 42.7, 24.5, None), (11, 1, 2, 56.9, 25.0, None), (18, 1, 1, 59.0, 25.5, None),
    (28, 1, 2, 55.2, 24.0, None), (23, 1, 2, 35.7, 51.4, None), (37, 1, 1, 29.0, 41.5, None),
    (39, 1, 5, 59.5, 16.0, None), (39, 7, 1, 59.3, 17.5, None),
    (19, 1, 5, 61.0, 28.0, None), (19, 7, 1, 61.0, 25.0, None),
    (45, 1, 8, 44.5, 19.5, None), (45, 7, 1, 44.8, 20.5, None),
    (36, 1, 7, 45.5, 25.0, None), (36, 7, 1, 44.5, 26.0, None),
    (21, 1, 4, 47.3, 19.5, None), (21, 7, 1, 47.5, 19.0, None),
    (43, 1, 8, 40.5, 30.0, None), (43, 7, 1, 39.9, 32.8, None),
]
