"""Feature modules: each registers its game messages and HTTP routes when imported."""
import importlib
import pkgutil


def load_all():
    for info in sorted(pkgutil.iter_modules(__path__), key=lambda m: m.name):
        importlib.import_module("%s.%s" % (__name__, info.name))
