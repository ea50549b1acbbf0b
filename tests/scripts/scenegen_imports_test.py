"""The scene generator's modules import each other one way only: a circle (one module importing
another that imports it back, directly or through others) is named with its steps. First on a
made-up circle, so a broken checker shows, then on scripts/scenegen itself."""
import ast
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
SCENEGEN = ROOT / "scripts" / "scenegen"


def imports_of(source, modules):
    """The sibling modules that `source` imports anywhere in it, a function body included."""
    found = set()
    for node in ast.walk(ast.parse(source)):
        if isinstance(node, ast.Import):
            found.update(alias.name for alias in node.names)
        elif isinstance(node, ast.ImportFrom) and node.module and node.level == 0:
            found.add(node.module)
    return sorted(found & set(modules))


def find_circle(graph):
    """One circle of `graph` (module -> modules it imports) as "a -> b -> a", or "" when none."""
    state = {}
    path = []

    def visit(module):
        state[module] = "on path"
        path.append(module)
        for imported in graph.get(module, []):
            if state.get(imported) == "on path":
                return " -> ".join(path[path.index(imported):] + [imported])
            if imported not in state:
                circle = visit(imported)
                if circle:
                    return circle
        path.pop()
        state[module] = "done"
        return ""

    for module in sorted(graph):
        if module not in state:
            circle = visit(module)
            if circle:
                return circle
    return ""


class ScenegenImports(unittest.TestCase):
    def test_a_circle_is_named_in_order_even_through_an_import_inside_a_function(self):
        sources = {"hud": "import world_map\n", "world_map": "def cars():\n    from props import car\n",
                   "props": "from hud import CAR_CANVAS\n", "build": "import json\n"}
        graph = {name: imports_of(text, sources) for name, text in sources.items()}
        self.assertEqual(graph["world_map"], ["props"])
        self.assertEqual(find_circle(graph), "hud -> world_map -> props -> hud")
        self.assertEqual(find_circle({"a": ["b"], "b": ["c"], "c": []}), "")

    def test_the_generators_modules_import_each_other_without_a_circle(self):
        modules = {path.stem: path.read_text() for path in SCENEGEN.glob("*.py")}
        self.assertIn("make_scenes", modules)
        graph = {name: imports_of(text, modules) for name, text in modules.items()}
        self.assertEqual(find_circle(graph), "")


if __name__ == "__main__":
    unittest.main()
