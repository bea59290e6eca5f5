#!/usr/bin/python3
"""The desktop's tray side, for tests: a tray host, and reads and clicks of tray items.

    status-notifier.py host                  registers a tray host; runs until stdin closes
    status-notifier.py items                 JSON: the registered items, [{service, path, pid}]
    status-notifier.py item SERVICE PATH     JSON: the item's properties; IconPixmap as
                                             [{width, height, argb (base64, big-endian ARGB32)}]
    status-notifier.py menu SERVICE PATH     JSON: the top-level entries of the item's menu,
                                             [{id, label, type, enabled, visible}]
    status-notifier.py click SERVICE PATH ID clicks menu entry ID (dbusmenu "clicked")
    status-notifier.py activate SERVICE PATH activates the item (a left click)

Needs the system Python (python3-dbus, python3-gi).
"""
import base64
import json
import os
import sys
import time

import dbus

WATCHER = "org.kde.StatusNotifierWatcher"
WATCHER_PATH = "/StatusNotifierWatcher"
ITEM = "org.kde.StatusNotifierItem"
MENU = "com.canonical.dbusmenu"
PROPERTIES = "org.freedesktop.DBus.Properties"


def plain(value):
    if isinstance(value, dbus.Boolean):
        return bool(value)
    if isinstance(value, (dbus.Byte, dbus.Int16, dbus.Int32, dbus.Int64, dbus.UInt16, dbus.UInt32, dbus.UInt64)):
        return int(value)
    if isinstance(value, (dbus.String, dbus.ObjectPath, dbus.Signature)):
        return str(value)
    if isinstance(value, dict):
        return {str(k): plain(v) for k, v in value.items()}
    if isinstance(value, (list, tuple)):
        return [plain(v) for v in value]
    return value


def host(bus):
    from gi.repository import GLib

    name = f"org.kde.StatusNotifierHost-{os.getpid()}"
    bus.request_name(name, dbus.bus.NAME_FLAG_DO_NOT_QUEUE)
    bus.get_object(WATCHER, WATCHER_PATH).RegisterStatusNotifierHost(name, dbus_interface=WATCHER)
    print("ready", flush=True)
    loop = GLib.MainLoop()
    GLib.io_add_watch(sys.stdin.fileno(), GLib.IO_HUP | GLib.IO_IN, lambda *_: loop.quit())
    loop.run()


def items(bus):
    names = bus.get_object(WATCHER, WATCHER_PATH).Get(WATCHER, "RegisteredStatusNotifierItems", dbus_interface=PROPERTIES)
    found = []
    for entry in names:
        service, slash, path = str(entry).partition("/")
        pid = bus.get_object("org.freedesktop.DBus", "/org/freedesktop/DBus").GetConnectionUnixProcessID(
            service, dbus_interface="org.freedesktop.DBus")
        found.append({"service": service, "path": slash + path if slash else "/StatusNotifierItem", "pid": int(pid)})
    return found


def item(bus, service, path):
    properties = plain(bus.get_object(service, path).GetAll(ITEM, dbus_interface=PROPERTIES))
    properties["IconPixmap"] = [
        {"width": width, "height": height, "argb": base64.b64encode(bytes(data)).decode()}
        for width, height, data in properties.get("IconPixmap", [])
    ]
    return properties


def menu(bus, service, path):
    _revision, (_root, _props, children) = bus.get_object(service, path).GetLayout(0, 1, [], dbus_interface=MENU)
    entries = []
    for child_id, props, _grandchildren in children:
        props = plain(props)
        entries.append({
            "id": int(child_id),
            "label": props.get("label", ""),
            "type": props.get("type", "standard"),
            "enabled": props.get("enabled", True),
            "visible": props.get("visible", True),
        })
    return entries


def main():
    command, args = sys.argv[1], sys.argv[2:]
    if command == "host":
        # The host waits in a GLib loop, which must be the bus's before the bus is opened.
        from dbus.mainloop.glib import DBusGMainLoop
        DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    if command == "host":
        host(bus)
    elif command == "items":
        print(json.dumps(items(bus)))
    elif command == "item":
        print(json.dumps(item(bus, *args)))
    elif command == "menu":
        print(json.dumps(menu(bus, *args)))
    elif command == "click":
        service, path, entry = args
        bus.get_object(service, path).Event(int(entry), "clicked", dbus.Int32(0, variant_level=1), dbus.UInt32(int(time.time())),
                                            dbus_interface=MENU)
    elif command == "activate":
        service, path = args
        bus.get_object(service, path).Activate(0, 0, dbus_interface=ITEM)
    else:
        sys.exit(f"unknown command {command}")


if __name__ == "__main__":
    main()
