"""Menus, the inventory and the cues between chapters."""

from catalogue import sound
from materials import click, rustle, series, swish, thud, wood
from studio import mix, play

CELESTA, BELLS, PIZZICATO, HARP, PIANO, STRINGS = 8, 14, 45, 46, 0, 49

sound("ui/tap", "a press on anything without a sound of its own", lambda: wood(520, 0.08).room(), -3)
sound("ui/select", "an inventory item is selected", lambda: mix((0, -4, wood(587, 0.08)), (0.05, 0, wood(880, 0.1))).room())
sound("ui/deselect", "an item is put back", lambda: mix((0, 0, wood(740, 0.08)), (0.05, -3, wood(494, 0.1))).room(), -2)
sound("ui/pick-up", "an item joins the inventory", lambda: mix(
    (0, -8, rustle(0.14)), (0.04, 0, play(PIZZICATO, "Ad2"))).room(), 2)
sound("ui/place", "an item is set in its place", lambda: mix(
    (0, 0, wood(290)), (0, -5, thud(140, 0.15)), (0.06, -12, wood(360, 0.07))).room(), 2)
sound("ui/view-change", "the camera turns", lambda: swish(0.38, 620).room(), -7)
sound("ui/zoom", "the camera goes close or steps back", lambda: swish(0.24, 950).room(), -8)
sound("ui/page", "a menu page turns", lambda: mix((0, 0, rustle(0.22, 3000)), (0.08, -3, swish(0.2, 1400))).room(), -3)
sound("ui/button", "a menu button; the volume preview", lambda: mix((0, -4, click(2200)), (0.012, 0, wood(440, 0.12))).room())
sound("ui/cog", "the settings cog turns", lambda: series((0, 0.05, 0.11, 0.18, 0.27), lambda: click(2400), 1).room(), -3)
sound("ui/solved", "a puzzle is solved", lambda: play(CELESTA, "Adf^g2[da]8").room(60, -6, 1.5), 2)
sound("ui/secret", "the day's secret is found", lambda: play(HARP, "DF^GAdf^ga[d'e']12").room(80, -4, 2), 2)
sound("ui/title-card", "a chapter's card", lambda: mix(
    (0, 0, play(PIANO, "[D,,D,A,]30")), (0, -4, play(BELLS, "D30")),
    (0.8, -9, play(CELESTA, "^g6a14"))).room(80, -5, 2), 4)
sound("ui/game-title", "the game's title; the splash", lambda: mix(
    (0, -4, play(STRINGS, "[D,,D,A,F]42")), (0, -3, play(BELLS, "D30")),
    (0.4, 0, play(CELESTA, "A4d4f4^g10a16"))).room(85, -4, 2.5), 4)
sound("ui/dinner-card", "each of the dinner's cards", lambda: play(PIANO, "[D,A,]3[F^G]16").room(70, -6, 1.5))
