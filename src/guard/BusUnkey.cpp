// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "BusUnkey.h"

#include "GuardProtocol.h"

#include <dbus/dbus.h>

#include <cstdint>

namespace {

constexpr char Service[] = "net.corvane.Varnex";
constexpr char Interface[] = "net.corvane.Varnex.RigCommands";
constexpr std::int32_t RigCommandCode = 43;

std::string errorText(const DBusError &error)
{
    return error.message && *error.message ? error.message : error.name ? error.name : "unknown";
}

DBusConnection *connectToBus(const std::string &address, DBusError *error)
{
    if (address.empty()) {
        DBusConnection *connection = dbus_bus_get_private(DBUS_BUS_SESSION, error);
        if (connection)
            dbus_connection_set_exit_on_disconnect(connection, FALSE);
        return connection;
    }
    DBusConnection *connection = dbus_connection_open_private(address.c_str(), error);
    if (!connection)
        return nullptr;
    dbus_connection_set_exit_on_disconnect(connection, FALSE);
    if (!dbus_bus_register(connection, error)) {
        dbus_connection_close(connection);
        dbus_connection_unref(connection);
        return nullptr;
    }
    return connection;
}

std::string describe(const AutomationCall &call)
{
    return std::string(call.how == GuardProtocol::SetRigPtt
                           ? "SetRigPTT(0)"
                           : "SendRigCommand(43, 0, 0, 0, receive text)") +
           " on " + Service + ' ' + call.objectPath;
}

DBusMessage *unkeyMessage(const AutomationCall &call)
{
    const char *path = call.objectPath.c_str();
    if (call.how == GuardProtocol::SetRigPtt) {
        DBusMessage *message = dbus_message_new_method_call(Service, path, Interface, "SetRigPTT");
        const std::int32_t state = 0;
        if (message &&
            !dbus_message_append_args(message, DBUS_TYPE_INT32, &state, DBUS_TYPE_INVALID)) {
            dbus_message_unref(message);
            return nullptr;
        }
        return message;
    }
    DBusMessage *message = dbus_message_new_method_call(Service, path, Interface, "SendRigCommand");
    const std::int32_t zero = 0;
    const char *text = call.receiveText.c_str();
    if (message &&
        !dbus_message_append_args(message, DBUS_TYPE_INT32, &RigCommandCode, DBUS_TYPE_INT32, &zero,
                                  DBUS_TYPE_INT32, &zero, DBUS_TYPE_INT32, &zero, DBUS_TYPE_STRING,
                                  &text, DBUS_TYPE_INVALID)) {
        dbus_message_unref(message);
        return nullptr;
    }
    return message;
}

} // namespace

namespace BusUnkey {

std::string call(const AutomationCall &call, int timeoutMs)
{
    const std::string what = describe(call);
    // libdbus treats bad arguments as a programming error; check them first.
    if (!dbus_validate_path(call.objectPath.c_str(), nullptr))
        return what + ": not sent, the object path is not valid";
    if (!dbus_validate_utf8(call.receiveText.c_str(), nullptr))
        return what + ": not sent, the receive text is not valid UTF-8";

    DBusError error;
    dbus_error_init(&error);
    DBusConnection *connection = connectToBus(call.busAddress, &error);
    if (!connection) {
        const std::string text = errorText(error);
        dbus_error_free(&error);
        return what + ": failed, no bus: " + text;
    }

    std::string result;
    DBusMessage *message = unkeyMessage(call);
    if (!message) {
        result = what + ": failed, out of memory";
    } else {
        DBusMessage *reply =
            dbus_connection_send_with_reply_and_block(connection, message, timeoutMs, &error);
        dbus_message_unref(message);
        if (reply) {
            result = what + ": done";
            dbus_message_unref(reply);
        } else {
            result = what + ": failed: " + errorText(error);
            dbus_error_free(&error);
        }
    }
    dbus_connection_close(connection);
    dbus_connection_unref(connection);
    return result;
}

} // namespace BusUnkey
