// A stand-in for the accessibility bus's service on a private session bus:
// owns org.a11y.Bus and answers Properties.Get of org.a11y.Status's
// ScreenReaderEnabled at /org/a11y/bus with the boolean it was given. Says
// "ready" on standard output once it owns the name; ends when the bus goes.
//
//   accessibility_bus_stand_in BUS_ADDRESS true|false

#include <dbus/dbus.h>

#include <cstdio>
#include <cstring>

namespace {

// Returns true only for a Properties.Get method call on /org/a11y/bus whose two string arguments
// are org.a11y.Status and ScreenReaderEnabled. Any other message gets false.
bool asksForScreenReader(DBusMessage* message) {
    if (dbus_message_is_method_call(message, DBUS_INTERFACE_PROPERTIES, "Get") == 0 ||
        std::strcmp(dbus_message_get_path(message), "/org/a11y/bus") != 0) {
        return false;
    }
    const char* interfaceName = nullptr;
    const char* property = nullptr;
    // With a null error, a failed argument read just returns 0. The && then stops before strcmp
    // sees the still-null names.
    return dbus_message_get_args(message, nullptr, DBUS_TYPE_STRING, &interfaceName, DBUS_TYPE_STRING, &property,
                                 DBUS_TYPE_INVALID) != 0 &&
           std::strcmp(interfaceName, "org.a11y.Status") == 0 && std::strcmp(property, "ScreenReaderEnabled") == 0;
}

// A Properties.Get reply carries one variant, so the boolean is wrapped in a variant of boolean
// type.
DBusMessage* answer(DBusMessage* call, dbus_bool_t enabled) {
    DBusMessage* reply = dbus_message_new_method_return(call);
    DBusMessageIter arguments{};
    DBusMessageIter variant{};
    dbus_message_iter_init_append(reply, &arguments);
    dbus_message_iter_open_container(&arguments, DBUS_TYPE_VARIANT, DBUS_TYPE_BOOLEAN_AS_STRING, &variant);
    dbus_message_iter_append_basic(&variant, DBUS_TYPE_BOOLEAN, &enabled);
    // The variant has to be closed before the reply is complete.
    dbus_message_iter_close_container(&arguments, &variant);
    return reply;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: accessibility_bus_stand_in BUS_ADDRESS true|false\n", stderr);
        return 2;
    }
    // Any second argument other than exactly "true" gives false.
    const dbus_bool_t enabled = std::strcmp(argv[2], "true") == 0 ? 1 : 0;
    DBusError error;
    dbus_error_init(&error);
    DBusConnection* connection = dbus_connection_open_private(argv[1], &error);
    // A private connection must register with the bus before it can own names. DO_NOT_QUEUE makes
    // the request fail at once when another connection holds org.a11y.Bus, which ends the program
    // with status 1.
    if (connection == nullptr || dbus_bus_register(connection, &error) == 0 ||
        dbus_bus_request_name(connection, "org.a11y.Bus", DBUS_NAME_FLAG_DO_NOT_QUEUE, &error) !=
            DBUS_REQUEST_NAME_REPLY_PRIMARY_OWNER) {
        // Failing to become owner without a bus error leaves the message null, hence the fallback
        // text.
        std::fprintf(stderr, "accessibility_bus_stand_in: %s\n", error.message != nullptr ? error.message : "no name");
        return 1;
    }
    std::puts("ready");
    // Flushing makes "ready" reach a parent reading through a pipe at once.
    std::fflush(stdout);
    // Blocks until there is traffic and returns 0 once the connection is gone.
    while (dbus_connection_read_write(connection, -1) != 0) {
        while (DBusMessage* message = dbus_connection_pop_message(connection)) {
            DBusMessage* reply = nullptr;
            if (asksForScreenReader(message)) {
                reply = answer(message, enabled);
            } else if (dbus_message_get_type(message) == DBUS_MESSAGE_TYPE_METHOD_CALL) {
                reply = dbus_message_new_error(message, DBUS_ERROR_UNKNOWN_METHOD, "not served here");
            }
            if (reply != nullptr) {
                dbus_connection_send(connection, reply, nullptr);
                dbus_connection_flush(connection);
                dbus_message_unref(reply);
            }
            dbus_message_unref(message);
        }
    }
    // A private connection has to be closed before its last reference is dropped.
    dbus_connection_close(connection);
    dbus_connection_unref(connection);
    return 0;
}
