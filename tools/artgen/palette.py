"""The one palette of the game. docs/art.md lists it with its reasoning."""

INK = "#3B2C4F"        # every outline, pupils, glyph outlines
OUTLINE = 6            # outline width in px (world sprites at 100 px/unit and UI alike)
DETAIL = 4             # inner lines: mouths, closed eyes, seams
WHITE = "#FFFFFF"
CHEEK = "#FF8FB1"
MOUTH = "#7A2238"
TONGUE = "#FF7A8A"
SPARKLE = "#FFE35C"
SWEAT = "#8FD3FF"

# Characters: base, shade (lower-right rim), light (belly / inner ear), deep (feet, details)
CHARACTERS = {
    "Zubo":  dict(base="#7BD66B", shade="#4EAD4C", light="#D8F6C4", deep="#3E9442"),
    "Kemlo": dict(base="#FF6F5E", shade="#D94842", light="#FFD9CF", deep="#B83434"),
    "Nubbi": dict(base="#A888F2", shade="#7D5FCD", light="#ECE3FF", deep="#6547B3"),
    "Fippa": dict(base="#56BDF7", shade="#2F8FD2", light="#DDF3FF", deep="#2474B8"),
    "Yorri": dict(base="#FFD447", shade="#E6A82B", light="#FFF5CF", deep="#C98A1C"),
}
BEAK = "#FFA235"
BEAK_SHADE = "#E07A1F"
LEAF = "#5CBF60"
LEAF_SHADE = "#3E9446"

# UI: button faces with their lips (the darker 3-D edge under the face)
BUTTONS = {
    "Green":    ("#63D65E", "#3C9F47"),
    "Blue":     ("#4FB4F8", "#2C7FC6"),
    "Orange":   ("#FFAA3B", "#D9781F"),
    "Pink":     ("#FF6F8E", "#C9405F"),
    "Purple":   ("#9C7AF2", "#6B4BC4"),
    "Disabled": ("#CFC9D8", "#9D96AA"),
}
PANEL = "#FFF7E8"
PANEL_EDGE = "#F0D9B5"
PANEL_INNER = "#FFEFD2"
TROUGH = "#5B4A73"
GOLD = "#FFC531"
GOLD_SHADE = "#E59A1A"
GOLD_LIGHT = "#FFE98A"
HEART = "#FF4F6D"
HEART_SHADE = "#D12F55"
GREY = "#B9B2C6"
GREY_SHADE = "#8E86A0"
SKY_TOP = "#7FD0FF"
SKY_BOTTOM = "#D7F3FF"
GRASS = "#78D36A"
GRASS_SHADE = "#52B054"
