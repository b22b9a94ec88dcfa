"""Truck models, each in three layers on the 420x124 canvas that the trailers share.

A layer's view box is the model's own frame on that canvas; the game reads it to frame a truck
that has no trailer.
"""

from pen import *
from truck_parts import *


def model(number, colour, left, right, chassis, body, details):
    width = max(200, right - left + 16)
    frame = {"left": (left + right - width) // 2}
    shadow = ellipse((left + right) / 2, 121, (right - left) / 2 + 4, 3, INK, 0.25)
    layers = {"chassis": [shadow, chassis], "body": path(body, colour), "details": details}
    for name, layer in layers.items():
        save(f"trucks/{number}_{name}", width, 124, layer, **frame)
    save(f"trucks/{number}", width, 124, layers.values(), **frame)


def tractor(number, colour, right, axle, body, *details, tandem=False, hub=CHROME):
    chassis = [rect(232, 90, axle - 222, 13, IRON, 3), rect(244, 84, 36, 6, ROAD, 2)]
    chassis += [rect(230, 92, 4, 7, RED, 1.5), [] if tandem else fuel_tank(286, 32)]
    axles = (250, 285, axle) if tandem else (262, axle)
    model(number, colour, 230, right, chassis, body, [details, [wheel(x, hub=hub) for x in axles]])


def rigid(number, colour, left, right, axles, radius, body, *details):
    chassis = [rect(left + 4, 92, axles[-1] - left, 12, IRON, 3), rect(left, 93, 5, 8, RED, 2)]
    chassis.append(fuel_tank(axles[-1] - 62, 28) if len(axles) < 4 else [])
    model(number, colour, left, right, chassis, body, [details, [wheel(x, radius) for x in axles]])


def older_tractors():
    tractor(
        0,
        "#9FB0C0",
        387,
        352,
        "M320 36Q320 30 326 30H370Q378 30 380 38L384 66V109H320Z",
        shade("M320 90H384V109H320Z"),
        shine("M320 36Q320 30 326 30H370Q376 30 379 36Z"),
        window("M344 41H375L379 64H344Z", 359, 41, 64),
        door(339, 40, 69),
        mirror(380, 45),
        nose(384, IRON),
    )
    tractor(
        1,
        "#7FB069",
        406,
        376,
        "M316 52Q316 37 331 37H346Q355 37 358 47L362 65H386Q401 66 401 82V102H316Z",
        shine("M318 44Q322 37 331 37H346Q353 37 356 44Z"),
        shade("M316 92H401V102H316Z"),
        window("M333 47H349Q352 47 353 51L356 66H333Z", 342, 47, 66),
        door(328, 46, 71),
        shine("M362 65H386Q395 66 398 71H363Z"),
        vents(366, 73, 4, 7),
        path("M322 102H346Q352 81 376 81Q399 81 402 104H346V107H322Z", "#3E5A4A"),
        rect(398, 74, 5, 22, CHROME, 2.5),
        circle(394, 79, 5, CHROME),
        circle(395, 79, 3.4, LAMP),
        rect(397, 101, 10, 5, CHROME, 2),
        mirror(357, 52, 9),
        hub="#F3E3BC",
    )
    tractor(
        2,
        "#E8A33A",
        384,
        349,
        "M322 42Q322 39 325 39H374Q378 39 379 44L381 70V106H322Z",
        line("M326 39V31H368V39M340 31V39M354 31V39", IRON),
        rect(329, 24, 22, 11, BARK, 3),
        rect(338, 24, 3, 11, IRON),
        path("M322 45V42Q322 39 325 39H374Q378 39 379 45Z", PAPER),
        window("M343 49H374L376 68H343Z", 355, 49, 68),
        rect(365, 49, 2, 19, CHROME),
        rect(326, 49, 9, 19, GLASS, 2),
        door(339, 47, 72),
        rect(322, 79, 59, 3, INK, 0, 0.3),
        shade("M322 92H381V106H322Z"),
        circle(378, 90, 4, LAMP),
        rect(370, 100, 15, 7, IRON, 1),
        mirror(379, 51, 11),
        hub=RED,
    )
    tractor(
        3,
        VIOLET,
        388,
        351,
        "M322 40Q322 34 328 34H366Q374 34 377 42L385 68V104Q385 109 380 109H322Z",
        path("M323 34V16Q350 16 364 34Z", SNOW),
        shade("M323 34V28H357L364 34Z"),
        shade("M322 34H328V90H385V104Q385 109 380 109H322Z"),
        door(336, 41, 68),
        window("M341 42H372L380 67H354L341 62Z", 357, 42, 62),
        rect(328, 76, 57, 4, SNOW),
        mirror(380, 47),
        nose(385, IRON),
        beacons(366, 30, 1),
    )
    tractor(
        4,
        "#B9603A",
        406,
        378,
        "M320 35Q320 31 324 31H358L365 60H398Q402 60 402 64V102H320Z",
        stack(312, 18),
        shine("M320 37V35Q320 31 324 31H358L359.5 37ZM365 60H398L402 65H366Z"),
        window("M333 40H355L360 61H333Z", 346, 40, 61),
        door(328, 39, 66),
        vents(372, 69, 4),
        path("M320 76H364L368 83H402V87H366L362 80H320Z", PAPER),
        shade("M320 90H402V102H320Z"),
        steps(328, 27),
        rect(400, 62, 5, 36, CHROME, 2),
        nose(404, IRON),
        beacons(340, 27, 2),
        mirror(361, 42),
    )
    tractor(
        5,
        BLUE,
        391,
        356,
        "M311 30Q311 24 317 24H376Q383 24 384 32L388 66V109H320V92H311Z",
        rect(330, 18, 26, 6, SNOW, 3),
        shine("M311 31Q311 24 317 24H376Q383 24 384 31Z"),
        shade("M311 31H317V88H388V109H320V92H311Z"),
        window("M349 37H379L382 61H349Z", 364, 37, 61),
        door(344, 35, 66),
        rect(322, 38, 16, 9, GLASS, 3),
        rect(317, 73, 71, 7, SNOW),
        rect(317, 82, 71, 2, AMBER),
        path("M366 31H386L392 37H366Z", INK),
        mirror(384, 41),
        nose(388),
    )
    tractor(
        6,
        ORANGE,
        396,
        367,
        "M316 24Q316 19 321 19H386Q391 19 391 25V102H316Z",
        path("M316 50H336L354 69H391V81H349L331 62H316Z", PAPER),
        path("M316 64H330L348 83H391V87H346L328 68H316Z", "#8E3B26"),
        shine("M316 25Q316 19 321 19H386Q391 19 391 25Z"),
        shade("M316 90H391V102H316Z"),
        window("M358 31H387V54H358Z", 371, 31, 54),
        door(353, 29, 59),
        stack(309, 5),
        rect(326, 31, 17, 8, GLASS, 4),
        beacons(366, 15, 3),
        path("M338 16H350L358 12V19H338Z", CHROME),
        rect(389, 60, 5, 30, CHROME, 2),
        mirror(389, 33, 18),
        steps(319),
        nose(393),
        tandem=True,
    )


def newer_tractors():
    tractor(
        7,
        TEAL,
        417,
        385,
        "M310 22Q310 13 319 13H336Q350 15 356 34H362L371 60L406 65Q412 66 412 73V104H320V92H310Z",
        shine("M310 22Q310 13 319 13H336Q344 14 349 21H310ZM371 60L406 65Q411 66 412 70L371 65Z"),
        shade("M320 88H412V104H320Z"),
        rect(310, 71, 98, 4.5, SNOW),
        stack(330, 5),
        window("M341 39H359L366 61H341Z", 350, 39, 61),
        rect(315, 34, 11, 14, GLASS, 3),
        rect(340, 33, 26, 4, INK, 2),
        rect(408, 66, 6, 33, CHROME, 2),
        steps(338),
        nose(413, y=79),
    )
    tractor(
        8,
        RED,
        393,
        355,
        "M312 12Q312 7 318 7H354Q374 9 383 30L390 62V109H320V92H312Z",
        shine("M312 12Q312 7 318 7H354Q366 8 374 16H312Z"),
        shade("M312 9H319V88H390V109H320V92H312Z"),
        path("M319 72H352L358 66H390V72H360L354 78H319Z", SNOW),
        door(343, 32, 62),
        window("M348 35H380L386 61H362L348 56Z", 363, 35, 56),
        rect(346, 28, 42, 4.5, INK, 2),
        rect(324, 36, 13, 12, GLASS, 3),
        mirror(386, 38, 17),
        nose(390),
    )
    tractor(
        9,
        "#A32C4B",
        418,
        391,
        "M308 26Q308 20 314 20H332L338 32H362L366 56H412V101H308Z",
        shine("M308 26Q308 20 314 20H332L335 26ZM366 56H412V61H367Z"),
        shade("M308 90H412V101H308Z"),
        path("M308 66H411V80H390Q380 72 368 77Q378 69 360 72H308Z", AMBER),
        window("M345 39H359L362 57H345Z", 352, 39, 57),
        ring(319, 42, 6, CHROME),
        circle(319, 42, 5, GLASS),
        stack(331, 2),
        stack(338, 2),
        rect(368, 58, 10, 22, CHROME, 4),
        rect(367, 56, 12, 4, SNOW, 2),
        rect(410, 54, 6, 44, CHROME, 2),
        path("M407 54l7 -6v6Z", SNOW),
        line("M367 104Q370 85 391 85Q405 85 410 95", CHROME, 4),
        fuel_tank(309, 32),
        steps(344, 20),
        rect(344, 32, 24, 4, CHROME, 2),
        beacons(347, 28, 2),
        nose(415, y=81),
        tandem=True,
    )
    tractor(
        10,
        "#56B8EA",
        417,
        383,
        "M308 10Q308 6 313 6H328Q348 8 360 34L374 58Q402 62 411 74Q415 80 415 92V110H306L308 90Z",
        shine("M308 10Q308 6 313 6H328Q339 7 346 15H308ZM374 58Q402 62 411 74Q396 65 376 63Z"),
        path("M308 56Q335 82 408 77L411 82Q338 92 308 74Z", SNOW),
        door(336, 36, 63),
        path("M308 74Q338 92 411 82L412 85Q338 97 308 80Z", SLATE),
        shade("M307 96H415V110H306Z"),
        window("M340 37H357L369 60L340 56Z", 349, 37, 56),
        path("M314 17H336L342 25H314Z", GLASS),
        rect(314, 37, 15, 13, GLASS, 3),
        rect(331, 99, 26, 2.5, CHROME, 1),
        mirror(366, 44),
        rect(331, 105, 26, 2.5, CHROME, 1),
        path("M402 85L415 87V94L406 92Z", LAMP),
        tandem=True,
    )
    tractor(
        11,
        "#34436B",
        402,
        360,
        "M309 9Q309 4 315 4H372Q386 5 389 22L394 62V111H284V93H309Z",
        shine("M309 9Q309 4 315 4H372Q380 5 384 11H309Z"),
        shade("M284 96H394V111H284Z"),
        path("M309 84L340 64H394V70H343L309 92ZM309 74L332 59H338L309 78Z", AMBER),
        path("M350 32H386L390 58H364L350 54Z", CHROME),
        door(345, 30, 74),
        star(327, 40, 10, AMBER),
        window("M352 34H384L388 56H364L352 52Z", 367, 34, 52),
        path("M352 15H380L383 22H352Z", GLASS),
        rect(349, 26, 46, 4.5, CHROME, 2),
        [circle(x, 5, 3.4, LAMP) for x in (366, 374, 382)],
        line("M288 110H336", CHROME, 3),
        [circle(x, 104, 1.6, AMBER) for x in range(292, 336, 10)],
        mirror(391, 35, 18),
        nose(395),
        line("M395 72Q401 72 401 79V106H395M395 86h6", CHROME, 3),
        hub="#FFD767",
    )
    tractor(
        12,
        "#EEF2F6",
        411,
        368,
        "M308 9Q308 5 313 5H338Q366 6 384 40Q408 72 409 92V106Q409 112 402 112H282V93H308Z",
        shade("M308 7H314V93H308Z"),
        path("M282 99H409V106Q409 112 402 112H282Z", SLATE),
        window("M328 27H375Q381 34 384 40L399 64Q356 66 340 52Z", 362, 27, 56),
        path("M314 48Q338 78 403 73L405 78Q336 86 314 62Z", AQUA),
        seam("M338 56V96"),
        line("M318 15H350", INK, 2, 0.25),
        line("M394 85L408 87", AMBER, 4),
        line("M286 103H342", AQUA),
        path("M328 79l-6 9h4l-1 7l7 -10h-4l2 -6Z", TEAL),
        rect(380, 44, 10, 3, INK, 1.5),
        hub=AQUA,
    )


def cargo_box(left, top, right, colour=SNOW):
    return [
        rect(left, top, right - left, 92 - top, colour, 4),
        rect(left, top, 6, 92 - top, INK, 2, 0.14),
        rect(left, 87, right - left, 5, STEEL, 1),
        rect(left, top, right - left, 4, CHROME, 2),
    ]


def parcel(x, y, size):
    return rect(x, y, size, size * 0.8, WOOD, 2) + rect(x + size * 0.4, y, size * 0.2, size * 0.35, PAPER)


def city_trucks():
    rigid(
        13,
        AMBER,
        226,
        400,
        (262, 370),
        12,
        "M322 50H350Q356 50 360 56L373 74L391 79Q397 81 397 88V108H322Z",
        cargo_box(226, 32, 322),
        path("M320 32H338Q350 34 352 48H320Z", SNOW),
        rect(232, 76, 90, 7, AMBER),
        parcel(270, 44, 32),
        line("M246 50h16M240 57h22M250 64h12", ORANGE, 3),
        window("M332 56H353L366 75H332Z", 344, 56, 75),
        shade("M322 97H397V108H322Z"),
        door(328, 55, 80),
        mirror(364, 66, 10),
        nose(397, IRON, 85),
    )
    fruit = zip((232, 262, 292), (RED, LIME, ORANGE))
    rigid(
        14,
        LIME,
        222,
        382,
        (258, 350),
        12,
        "M328 50Q328 44 334 44H362Q369 44 372 52L379 78V108H328ZM222 72H324V92H222Z",
        [
            [
                [circle(x + 5 + 8 * i, 56, 5, kind) for i in range(3)],
                rect(x, 57, 26, 15, WOOD, 1),
                rect(x, 63, 26, 2, BARK),
            ]
            for x, kind in fruit
        ],
        line("M224 72V40M322 72V40", STEEL, 3),
        rect(220, 32, 106, 10, PAPER, 4),
        [rect(x, 32, 11, 13, GREEN, 3) for x in range(224, 320, 22)],
        shade("M222 87H324V92H222Z"),
        seam("M256 73V91M290 73V91M223 79H323"),
        window("M340 52H367L373 76H340Z", 354, 52, 76),
        shade("M328 96H379V108H328Z"),
        door(335, 51, 81),
        mirror(374, 58, 12),
        nose(379, SNOW),
    )
    rigid(
        15,
        BLUE,
        186,
        390,
        (230, 355),
        14,
        "M330 44Q330 38 336 38H370Q378 38 380 46L387 72V108H330ZM331 38V20Q356 20 368 38Z",
        cargo_box(186, 18, 326),
        path("M192 87V70Q240 48 280 68T326 58V87Z", BLUE),
        path("M192 70Q240 48 280 68T326 58V52Q304 74 280 62T192 64Z", AQUA),
        emblem(296, 40, 12),
        shine("M331 38V20Q356 20 368 38Z"),
        window("M346 46H375L381 70H358L346 66Z", 360, 46, 66),
        door(341, 45, 73),
        shade("M330 92H387V108H330Z"),
        mirror(382, 51),
        nose(387, IRON),
        rect(182, 56, 4, 44, ROAD, 1),
    )
    rigid(
        16,
        RED,
        180,
        412,
        (226, 382),
        14,
        "M326 42Q326 37 331 37H358L368 64L400 69Q408 71 408 78V105H326ZM180 22H322V92H180Z",
        [
            [
                rect(x, 34, 40, 52, SNOW, 2),
                [rect(x, y, 40, 1.4, STEEL) for y in range(40, 84, 7)],
                rect(x + 15, 80, 10, 3, INK, 1),
            ]
            for x in (186, 231, 276)
        ],
        shine("M180 22H322V28H180ZM368 64L400 69L405 73L369 69Z"),
        door(332, 44, 71),
        window("M337 44H355L362 66H337Z", 347, 44, 66),
        shade("M326 91H408V105H326Z"),
        rect(326, 78, 76, 3.5, SNOW),
        steps(334),
        mirror(362, 48),
        nose(409, y=80),
        beacons(338, 33, 2),
    )
    rigid(
        17,
        TEAL,
        130,
        394,
        (172, 207, 358),
        15,
        "M326 36Q326 30 332 30H376Q384 30 386 40L391 68V109H326Z",
        cargo_box(130, 10, 322),
        rect(322, 12, 24, 15, STEEL, 3),
        vents(326, 15, 4, 9),
        path("M136 87V76H250L286 14H322V87Z", TEAL),
        path("M238 76L274 14H282L246 76Z", LIME),
        path("M172 62Q166 26 214 24Q216 64 172 62Z", LIME),
        line("M166 68L200 38", GREEN, 3),
        window("M348 39H381L385 65H360L348 60Z", 364, 39, 60),
        door(343, 38, 68),
        rect(326, 76, 65, 5, SNOW),
        shade("M326 90H391V109H326Z"),
        mirror(387, 43),
        nose(391),
        line("M232 100H290", CHROME, 3),
    )
    rigid(
        18,
        VIOLET,
        100,
        396,
        (140, 175, 300, 360),
        15,
        "M322 14Q322 8 328 8H360Q380 10 386 32L393 66V109H322Z",
        cargo_box(100, 6, 318, SLATE),
        [rect(x, 10, 1.5, 77, WHITE, 0, 0.12) for x in range(118, 316, 16)],
        [path(f"M{x} 22h16l24 26l-24 26h-16l24 -26Z", tone) for x, tone in ((216, VIOLET), (240, SNOW), (264, AMBER))],
        emblem(150, 48, 20),
        shine("M322 14Q322 8 328 8H360Q371 9 377 17H322Z"),
        fuel_tank(226, 46),
        window("M351 37H383L388 62H364L351 57Z", 366, 37, 57),
        door(346, 34, 65),
        rect(328, 38, 12, 12, GLASS, 3),
        rect(349, 30, 42, 4, INK, 2),
        rect(322, 74, 71, 5, AMBER),
        shade("M322 90H393V109H322Z"),
        mirror(389, 40, 17),
        nose(393),
    )


def draw():
    older_tractors()
    newer_tractors()
    city_trucks()
