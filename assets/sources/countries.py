"""The flags of the countries where a company can settle, named by the city catalogue's country codes."""

from icons import bands, flags
from pen import circle, mirrored, path, rect, save

RED, BLUE, NAVY, GOLD, GREEN = "#D5302F", "#1B5FB3", "#1F3F8F", "#FFCC2E", "#1E9150"
WHITE, BLACK, SKY = "#F4F6F8", "#23272F", "#4FB0E5"

UPRIGHT = {
    "be": (BLACK, GOLD, RED),
    "fr": (NAVY, WHITE, RED),
    "ie": (GREEN, WHITE, "#F58A3C"),
}
LEVEL = {
    "at": (RED, WHITE, RED),
    "bg": (WHITE, GREEN, RED),
    "ee": ("#2C7FD6", BLACK, WHITE),
    "hu": (RED, WHITE, GREEN),
    "lt": (GOLD, GREEN, RED),
    "lu": (RED, WHITE, SKY),
    "lv": ("#9E3039", "#9E3039", WHITE, "#9E3039", "#9E3039"),
    "nl": (RED, WHITE, NAVY),
}


def field(colour):
    return rect(0, 0, 90, 60, colour)


def cross(colour, width):
    return [rect(32 - width / 2, 0, width, 60, colour), rect(0, 30 - width / 2, 90, width, colour)]


def shield(x, y, size, colour):
    return path(f"M{x - size} {y}h{2 * size}v{size * 1.4}q0 {size} {-size} {size * 1.2}q{-size} {-size * 0.2} {-size} {-size * 1.2}Z", colour)


def eagle(colour):
    return mirrored(45, path("M45 23L41 14L35 16L40 19L41 25L27 16L28 24L32 25L29 29L34 30L32 35L41 34L35 42L42 40L45 49Z", colour))


def with_emblems():
    checks = [rect(37.5 + 5 * (n % 3), 19 + 5 * (n // 3), 5, 5, RED) for n in range(0, 12, 2)]
    rays = "M0 0H14L45 30ZM90 0H76L45 30ZM0 60H14L45 30ZM90 60H76L45 30ZM0 24V36L90 24V36ZM40 0H50L40 60H50Z"
    leaf = path("M45 11L41 19L37 17L39 28L33 23L32 27L27 26L29 33L27 35L37 42L36 45L44 44V51H45Z", RED)
    return {
        "al": [field(RED), eagle(BLACK)],
        "ba": [field(NAVY), path("M24 0H72V60Z", GOLD), [circle(19 + 6.4 * n, 3 + 8 * n, 2.4, WHITE) for n in range(8)]],
        "ch": [field(RED), rect(39, 11, 12, 38, WHITE), rect(26, 24, 38, 12, WHITE)],
        "cz": [bands((WHITE, RED), False), path("M0 0L45 30L0 60Z", NAVY)],
        "dk": [field(RED), cross(WHITE, 9)],
        "fi": [field(WHITE), cross(NAVY, 15)],
        "gb": flags()["en"],
        "gr": [bands((BLUE, WHITE) * 4 + (BLUE,), False), rect(0, 0, 33, 33.3, BLUE), path("M13.3 0H20V13.3H33V20H20V33.4H13.3V20H0V13.3H13.3Z", WHITE)],
        "hr": [bands((RED, WHITE, NAVY), False), shield(45, 18, 8.5, WHITE), checks, rect(36, 12, 18, 6, SKY, 2)],
        "md": [bands((BLUE, GOLD, RED), True), path("M35 20L45 16L55 20V40L45 45L35 40Z", "#A06A35"), shield(45, 25, 5, RED)],
        "me": [field(GOLD), rect(3, 3, 84, 54, RED), eagle(GOLD)],
        "mk": [field(RED), path(rays, GOLD), circle(45, 30, 11, RED), circle(45, 30, 9, GOLD)],
        "no": [field(RED), cross(WHITE, 15), cross(NAVY, 8)],
        "pt": [field(RED), rect(0, 0, 36, 60, GREEN), circle(36, 30, 14, GOLD), shield(36, 21, 7.5, RED), shield(36, 24, 4.5, WHITE)],
        "rs": [bands((RED, NAVY, WHITE), False), shield(32, 18, 10, RED), shield(32, 23, 6, WHITE), rect(25, 10, 14, 7, GOLD, 3)],
        "se": [field(BLUE), cross(GOLD, 11)],
        "si": [bands((WHITE, BLUE, RED), False), shield(24, 9, 8, RED), shield(24, 9, 7, BLUE), path("M18 21L21 16L22 18L24 13L26 18L27 16L30 21Z", WHITE)],
        "sk": [bands((WHITE, BLUE, RED), False), shield(30, 14, 13, WHITE), shield(30, 15.5, 11.5, RED), path("M28.5 19h3v4h5v3h-5v3h7v3h-7v9h-3v-9h-7v-3h7v-3h-5v-3h5Z", WHITE)],
        "us": [bands((RED, WHITE) * 6 + (RED,), False), rect(0, 0, 40, 32.3, NAVY), [circle(6 + 7 * (n % 5), 5.5 + 7 * (n // 5), 1.6, WHITE) for n in range(20)]],
        "can": [bands((RED, WHITE, WHITE, RED), True), mirrored(45, leaf)],
        "mex": [bands((GREEN, WHITE, RED), True), path("M35 31Q45 47 55 31Q45 41 35 31Z", GREEN), path("M39 22L44 20L46 24L53 22L51 33L43 35Z", "#A06A35")],
    }


def draw():
    plain = {code: bands(colours, code in UPRIGHT) for code, colours in (UPRIGHT | LEVEL).items()}
    for code, shapes in (plain | with_emblems()).items():
        save(f"flags/{code}", 90, 60, shapes)
