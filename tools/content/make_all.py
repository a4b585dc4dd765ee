"""Writes every generated content file, each script after the ones whose output it builds on (scripts
nest the templates that earlier ones wrote, and leave parts out while those are missing).

    python3 tools/content/make_all.py          # into assets/ (and the UI bindings into screens/)
    WRECKCREW_CONTENT_OUT=/tmp/a WRECKCREW_SOURCES_OUT=/tmp/s python3 tools/content/make_all.py

The sounds come from tools/make_sounds.sh (sox).
"""
import os
import runpy
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ORDER = ("levels", "rooms", "ragdoll", "residents", "characters", "workers", "platform", "effects", "emoji",
         "ui_art", "ui_texts", "ui_packages", "ui_bindings", "scene", "icon")


def main():
    sys.path.insert(0, HERE)
    for name in ORDER:
        runpy.run_path(os.path.join(HERE, name + ".py"), run_name="__main__")


if __name__ == "__main__":
    main()
