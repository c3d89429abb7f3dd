"""A picture group of the library: its states, each a list of colour variants."""


class Group:
    """states[s][c] is the SVG text of colour c of state s. A group with
    bitmap set is also rendered into the category's bitmap library."""

    def __init__(self, states, bitmap=False):
        self.states = states
        self.bitmap = bitmap


def make_group(draw, states, colours, bitmap=False):
    """A group whose every state comes in every colour: draw(state, colour)
    returns one picture's SVG text."""
    return Group([[draw(state, colour) for colour in colours] for state in states], bitmap)
