/*
 * Asks the session bus's accessibility service whether a screen reader is on. libdbus is loaded at
 * run time with dlopen, and each function it needs is looked up with dlsym into Bus.
 * desktopScreenReaderOn finds the bus address from the environment. screenReaderEnabled loads the
 * library and fills Bus, then askBus sends one Properties.Get over a private connection and
 * readBoolean unpacks the reply. Any failure along the way gives false.
 */
#include "host/sdl/screen_reader.h"

#include <dbus/dbus.h>
#include <dlfcn.h>

#include <memory>

#include "host/sdl/environment.h"

namespace sdl {

namespace {

constexpr const char* busLibrary = "libdbus-1.so.3";
// The call is Properties.Get(statusInterface, screenReaderProperty) on `object` at `service`.
constexpr const char* service = "org.a11y.Bus";
constexpr const char* object = "/org/a11y/bus";
constexpr const char* properties = "org.freedesktop.DBus.Properties";
constexpr const char* statusInterface = "org.a11y.Status";
constexpr const char* screenReaderProperty = "ScreenReaderEnabled";
// The service answers at once; a bus that does not answer must not hold up
// the program's start for long.
constexpr int answerTimeoutMs = 500;

// Casts dlsym's result to the function-pointer type of the field passed in; false when the symbol
// is absent.
template <typename Function>
bool find(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

// The functions of the library the question needs.
struct Bus {
    decltype(&dbus_error_init) errorInit = nullptr;
    decltype(&dbus_error_free) errorFree = nullptr;
    decltype(&dbus_connection_open_private) open = nullptr;
    decltype(&dbus_bus_register) registerOnBus = nullptr;
    decltype(&dbus_connection_close) close = nullptr;
    decltype(&dbus_connection_unref) unrefConnection = nullptr;
    decltype(&dbus_message_new_method_call) newCall = nullptr;
    decltype(&dbus_message_append_args) appendArguments = nullptr;
    decltype(&dbus_message_set_auto_start) setAutoStart = nullptr;
    decltype(&dbus_connection_send_with_reply_and_block) call = nullptr;
    decltype(&dbus_message_unref) unrefMessage = nullptr;
    decltype(&dbus_message_iter_init) iterInit = nullptr;
    decltype(&dbus_message_iter_get_arg_type) argumentType = nullptr;
    decltype(&dbus_message_iter_recurse) recurse = nullptr;
    decltype(&dbus_message_iter_get_basic) basic = nullptr;

    // The && chain stops at the first missing symbol, so a library lacking any of them is never
    // called.
    bool findAll(void* library) {
        return find(library, "dbus_error_init", errorInit) && find(library, "dbus_error_free", errorFree) &&
               find(library, "dbus_connection_open_private", open) &&
               find(library, "dbus_bus_register", registerOnBus) && find(library, "dbus_connection_close", close) &&
               find(library, "dbus_connection_unref", unrefConnection) &&
               find(library, "dbus_message_new_method_call", newCall) &&
               find(library, "dbus_message_append_args", appendArguments) &&
               find(library, "dbus_message_set_auto_start", setAutoStart) &&
               find(library, "dbus_connection_send_with_reply_and_block", call) &&
               find(library, "dbus_message_unref", unrefMessage) && find(library, "dbus_message_iter_init", iterInit) &&
               find(library, "dbus_message_iter_get_arg_type", argumentType) &&
               find(library, "dbus_message_iter_recurse", recurse) &&
               find(library, "dbus_message_iter_get_basic", basic);
    }
};

// Lets unique_ptr close the library on every return, after askBus has finished with its functions.
struct LibraryCloser {
    void operator()(void* library) const { dlclose(library); }
};

// The reply's one argument, a variant holding a boolean.
bool readBoolean(const Bus& bus, DBusMessage* reply) {
    DBusMessageIter argument{};
    // iterInit gives 0 when the reply has no arguments.
    if (bus.iterInit(reply, &argument) == 0 || bus.argumentType(&argument) != DBUS_TYPE_VARIANT) return false;
    DBusMessageIter value{};
    bus.recurse(&argument, &value);
    if (bus.argumentType(&value) != DBUS_TYPE_BOOLEAN) return false;
    dbus_bool_t enabled = 0;
    bus.basic(&value, &enabled);
    return enabled != 0;
}

// Properties.Get of the property, on a connection of its own; a service
// that is not running is not started for it.
bool askBus(const Bus& bus, const std::string& address) {
    // `error` may be filled by open, register or call; it is freed once at the end, whichever step
    // failed.
    DBusError error;
    bus.errorInit(&error);
    DBusConnection* connection = bus.open(address.c_str(), &error);
    bool enabled = false;
    // A privately opened connection must register on the bus before it can send method calls.
    if (connection != nullptr && bus.registerOnBus(connection, &error) != 0) {
        DBusMessage* call = bus.newCall(service, object, properties, "Get");
        const char* interfaceName = statusInterface;
        const char* propertyName = screenReaderProperty;
        // String arguments are passed as pointers to char pointers, and the list ends with
        // DBUS_TYPE_INVALID.
        if (call != nullptr && bus.appendArguments(call, DBUS_TYPE_STRING, &interfaceName, DBUS_TYPE_STRING,
                                                   &propertyName, DBUS_TYPE_INVALID) != 0) {
            bus.setAutoStart(call, 0);
            // Null on an error reply or after the timeout, leaving `enabled` false.
            if (DBusMessage* reply = bus.call(connection, call, answerTimeoutMs, &error)) {
                enabled = readBoolean(bus, reply);
                bus.unrefMessage(reply);
            }
        }
        // Released whether or not the arguments were appended.
        if (call != nullptr) bus.unrefMessage(call);
    }
    // libdbus requires a private connection to be closed before its last reference is dropped.
    if (connection != nullptr) {
        bus.close(connection);
        bus.unrefConnection(connection);
    }
    bus.errorFree(&error);
    return enabled;
}

}  // namespace

std::optional<std::string> sessionBusAddress(const std::optional<std::string>& busVariable,
                                             const std::optional<std::string>& runtimeDirectory,
                                             bool (*isSocket)(const std::string& path)) {
    // A set variable is taken as it stands, without looking at the socket.
    if (busVariable) return busVariable;
    // The socket path is tested through `isSocket`. A runtime directory "dir" gives
    // "unix:path=dir/bus".
    if (runtimeDirectory && isSocket(*runtimeDirectory + "/bus")) return "unix:path=" + *runtimeDirectory + "/bus";
    return std::nullopt;
}

bool screenReaderEnabled(const std::string& busAddress) {
    // RTLD_NOW resolves every symbol at load time. RTLD_LOCAL keeps the library's symbols out of
    // the ones that later loads can see.
    const std::unique_ptr<void, LibraryCloser> library(dlopen(busLibrary, RTLD_NOW | RTLD_LOCAL));
    if (!library) return false;
    Bus bus;
    // askBus runs only when every function was found.
    return bus.findAll(library.get()) && askBus(bus, busAddress);
}

bool desktopScreenReaderOn() {
    const std::optional<std::string> address = sessionBusAddress(environmentValue("DBUS_SESSION_BUS_ADDRESS"),
                                                                 environmentValue("XDG_RUNTIME_DIR"), existingSocket);
    // With no address, the library is never loaded.
    return address && screenReaderEnabled(*address);
}

}  // namespace sdl
