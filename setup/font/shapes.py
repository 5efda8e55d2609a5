"""Geometric outlines drawn straight into a pen, as TrueType wants them:
quadratic arcs, outer contours clockwise and holes counter-clockwise."""

import math


def circle(pen, cx, cy, r, clockwise):
    """A circle of eight quadratic arcs."""
    step = -math.pi / 4 if clockwise else math.pi / 4
    far = r / math.cos(math.pi / 8)
    pen.moveTo((round(cx + r), round(cy)))
    for i in range(8):
        middle = step * (i + 0.5)
        end = step * (i + 1)
        pen.qCurveTo(
            (round(cx + far * math.cos(middle)), round(cy + far * math.sin(middle))),
            (round(cx + r * math.cos(end)), round(cy + r * math.sin(end))),
        )
    pen.closePath()


def half_ring(pen, cx, cy, outer, inner, start):
    """Half a ring as one clockwise contour, from the angle `start` (radians)
    clockwise to `start` - pi: pi is the upper half, 0 the lower, 3*pi/2 the
    left one."""
    far = outer / math.cos(math.pi / 8)
    near = inner / math.cos(math.pi / 8)
    pen.moveTo((round(cx + outer * math.cos(start)), round(cy + outer * math.sin(start))))
    for i in range(4):
        middle = start - math.pi / 4 * (i + 0.5)
        end = start - math.pi / 4 * (i + 1)
        pen.qCurveTo(
            (round(cx + far * math.cos(middle)), round(cy + far * math.sin(middle))),
            (round(cx + outer * math.cos(end)), round(cy + outer * math.sin(end))),
        )
    back = start - math.pi
    pen.lineTo((round(cx + inner * math.cos(back)), round(cy + inner * math.sin(back))))
    for i in range(4):
        middle = back + math.pi / 4 * (i + 0.5)
        end = back + math.pi / 4 * (i + 1)
        pen.qCurveTo(
            (round(cx + near * math.cos(middle)), round(cy + near * math.sin(middle))),
            (round(cx + inner * math.cos(end)), round(cy + inner * math.sin(end))),
        )
    pen.closePath()


def cross(pen, cx, cy, half, stroke):
    """An equal-armed cross, clockwise."""
    w = stroke // 2
    points = [(-w, half), (w, half), (w, w), (half, w), (half, -w), (w, -w), (w, -half),
              (-w, -half), (-w, -w), (-half, -w), (-half, w), (-w, w)]
    pen.moveTo((cx + points[0][0], cy + points[0][1]))
    for x, y in points[1:]:
        pen.lineTo((cx + x, cy + y))
    pen.closePath()


def bar(pen, x0, y0, x1, y1, width):
    """A straight stroke of `width` from (x0, y0) to (x1, y1), clockwise."""
    length = math.hypot(x1 - x0, y1 - y0)
    nx, ny = -(y1 - y0) / length * width / 2, (x1 - x0) / length * width / 2
    corners = [(x0 + nx, y0 + ny), (x1 + nx, y1 + ny), (x1 - nx, y1 - ny), (x0 - nx, y0 - ny)]
    pen.moveTo(tuple(round(v) for v in corners[0]))
    for corner in corners[1:]:
        pen.lineTo(tuple(round(v) for v in corner))
    pen.closePath()
