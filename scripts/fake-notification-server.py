#!/usr/bin/python3
"""A stand-in for the desktop's notification daemon, for tests.

Owns org.freedesktop.Notifications on the session bus and appends every Notify call as
one JSON line to the log file: app_name, replaces_id, app_icon, summary, body, actions,
hints (image-path as given; byte arrays such as image-data shortened to their length),
expire_timeout and the id it answered.

Tests click a notification through the control interface on the same object:

    dbus-send --session --print-reply --dest=org.freedesktop.Notifications \
      /org/freedesktop/Notifications chat.vorn.test.Notifications.Click uint32:ID

which emits ActionInvoked(ID, "default") and then NotificationClosed(ID, 2).

    /usr/bin/python3 scripts/fake-notification-server.py LOG_FILE
"""
import json
import sys

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

BUS_NAME = "org.freedesktop.Notifications"
OBJECT_PATH = "/org/freedesktop/Notifications"
INTERFACE = "org.freedesktop.Notifications"
CONTROL_INTERFACE = "chat.vorn.test.Notifications"
CLOSED_BY_USER = 2
CLOSED_BY_CALL = 3


def plain(value):
    """D-Bus values as JSON values; byte arrays become {"byte_length": n}."""
    if isinstance(value, (bytes, bytearray)):
        return {"byte_length": len(value)}
    if isinstance(value, dbus.Array) and value.signature == "y":
        return {"byte_length": len(value)}
    if isinstance(value, dbus.Boolean):
        return bool(value)
    if isinstance(value, (dbus.Byte, dbus.Int16, dbus.Int32, dbus.Int64, dbus.UInt16, dbus.UInt32, dbus.UInt64)):
        return int(value)
    if isinstance(value, dbus.Double):
        return float(value)
    if isinstance(value, (str, dbus.String, dbus.ObjectPath, dbus.Signature)):
        return str(value)
    if isinstance(value, dict):
        return {str(k): plain(v) for k, v in value.items()}
    if isinstance(value, (list, tuple)):
        return [plain(v) for v in value]
    return repr(value)


class Notifications(dbus.service.Object):
    def __init__(self, bus, log_path):
        super().__init__(bus, OBJECT_PATH)
        self.log_path = log_path
        self.last_id = 0
        self.shown = set()

    @dbus.service.method(INTERFACE, in_signature="", out_signature="as")
    def GetCapabilities(self):
        return ["actions", "body", "body-markup", "icon-static"]

    @dbus.service.method(INTERFACE, in_signature="susssasa{sv}i", out_signature="u")
    def Notify(self, app_name, replaces_id, app_icon, summary, body, actions, hints, expire_timeout):
        if replaces_id and replaces_id in self.shown:
            notification_id = int(replaces_id)
        else:
            self.last_id += 1
            notification_id = self.last_id
        self.shown.add(notification_id)
        record = {
            "app_name": plain(app_name),
            "replaces_id": plain(replaces_id),
            "app_icon": plain(app_icon),
            "summary": plain(summary),
            "body": plain(body),
            "actions": plain(actions),
            "hints": plain(hints),
            "expire_timeout": plain(expire_timeout),
            "id": notification_id,
        }
        with open(self.log_path, "a", encoding="utf-8") as log:
            log.write(json.dumps(record, ensure_ascii=False) + "\n")
        return dbus.UInt32(notification_id)

    @dbus.service.method(INTERFACE, in_signature="u", out_signature="")
    def CloseNotification(self, notification_id):
        if notification_id in self.shown:
            self.shown.discard(notification_id)
            self.NotificationClosed(notification_id, CLOSED_BY_CALL)

    @dbus.service.method(INTERFACE, in_signature="", out_signature="ssss")
    def GetServerInformation(self):
        return ("vorn-test-notifications", "vorn", "1.0", "1.2")

    @dbus.service.signal(INTERFACE, signature="us")
    def ActionInvoked(self, notification_id, action_key):
        pass

    @dbus.service.signal(INTERFACE, signature="uu")
    def NotificationClosed(self, notification_id, reason):
        pass

    @dbus.service.method(CONTROL_INTERFACE, in_signature="u", out_signature="")
    def Click(self, notification_id):
        if notification_id not in self.shown:
            raise dbus.exceptions.DBusException(f"no notification {notification_id} is shown")
        self.shown.discard(notification_id)
        self.ActionInvoked(notification_id, "default")
        self.NotificationClosed(notification_id, CLOSED_BY_USER)


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: fake-notification-server.py LOG_FILE")
    DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    # The object is exported before the name is taken, so no early call finds nothing.
    Notifications(bus, sys.argv[1])
    owned = bus.request_name(BUS_NAME, dbus.bus.NAME_FLAG_DO_NOT_QUEUE)
    if owned != dbus.bus.REQUEST_NAME_REPLY_PRIMARY_OWNER:
        sys.exit(f"{BUS_NAME} is already owned on this bus")
    loop = GLib.MainLoop()
    bus.call_on_disconnection(lambda _connection: loop.quit())
    loop.run()


if __name__ == "__main__":
    main()
