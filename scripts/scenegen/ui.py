"""Builders for UI objects: rectangles laid out on a 1920 x 1080 reference canvas."""
from build import comp, obj

WHITE = [1, 1, 1, 1]
CLEAR = [1, 1, 1, 0]
PANEL = [0.06, 0.08, 0.12, 0.85]
BUTTON = [0.18, 0.22, 0.3, 0.92]
ACCENT = [0.95, 0.65, 0.15, 1]
RED = [0.85, 0.18, 0.15, 1]
GREEN = [0.25, 0.75, 0.3, 1]
BLUE = [0.2, 0.5, 0.95, 1]


def rect(anchor=(0.5, 0.5), size=(100, 100), pivot=None, anchor_max=None):
    """A RectTransform anchored at a point (or stretched between anchor and anchor_max); the
    position places its pivot, its centre unless given."""
    return comp("RectTransform", anchorMin=list(anchor), anchorMax=list(anchor_max or anchor),
                pivot=list(pivot or (0.5, 0.5)), sizeDelta=list(size))


def element(name, anchor=(0.5, 0.5), pos=(0, 0), size=(100, 100), comps=None, children=None,
            pivot=None, anchor_max=None, active=None, scale=None, rot=None):
    return obj(name, pos=[pos[0], pos[1], 0], rot=rot, scale=scale, active=active,
               comps=[rect(anchor, size, pivot, anchor_max)] + (comps or []), children=children)


SHAPES = {"rectangle": 0, "roundedRectangle": 1, "circle": 2}
FILLS = {"none": 0, "horizontal": 1, "vertical": 2, "radial": 3}
ALIGN = {"topLeft": 0, "top": 1, "topRight": 2, "left": 3, "center": 4, "right": 5,
         "bottomLeft": 6, "bottom": 7, "bottomRight": 8}


def image(color, shape=None, raycast=True, **extra):
    fields = {"color": color}
    if shape:
        fields["shape"] = SHAPES[shape]
    if not raycast:
        fields["raycastTarget"] = False
    fields.update(extra)
    return comp("Image", **fields)


def text(value, size=36, color=WHITE, align="center", bold=False):
    return comp("Text", text=value, fontSize=size, color=color, alignment=ALIGN[align], bold=bold)


def label(name, value, anchor=(0.5, 0.5), pos=(0, 0), size=(300, 60), font=36, color=WHITE,
          align="center", bold=False, pivot=None):
    return element(name, anchor, pos, size, [text(value, font, color, align, bold)], pivot=pivot)


def stretch(name, comps=None, children=None, active=None, scale=None):
    """Covers its whole parent."""
    return element(name, (0, 0), (0, 0), (0, 0), comps, children, pivot=(0.5, 0.5), anchor_max=(1, 1),
                   active=active, scale=scale)


def call(target, component, method, argument=None):
    c = {"target": target, "component": component, "method": method}
    if argument is not None:
        c["argument"] = argument
    return c


def button(name, caption, anchor, pos, size, calls=None, color=BUTTON, font=34, shape="roundedRectangle",
           extra=None, children=None, active=None):
    comps = [image(color, shape, cornerRadius=18), comp("Button", onClick=calls or [])] + (extra or [])
    kids = [label("Label", caption, size=size, font=font, bold=True)] if caption else []
    return element(name, anchor, pos, size, comps, kids + (children or []), active=active)


def round_button(name, caption, anchor, pos, diameter, extra_comps, color=BUTTON, font=30):
    comps = [image(color, "circle")] + extra_comps
    kids = [label("Label", caption, size=(diameter, diameter), font=font, bold=True)] if caption else []
    return element(name, anchor, pos, (diameter, diameter), comps, kids)


def canvas(name, children, sort=0, active=None):
    return obj(name, active=active, comps=[comp("Canvas", referenceResolution=[1920, 1080],
                                                matchWidthOrHeight=0.5, sortOrder=sort)],
               children=children)
