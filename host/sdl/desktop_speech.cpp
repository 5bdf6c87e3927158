/*
 * Speech-dispatcher's client library is loaded at run time on the first successful switchOn, its
 * five functions are looked up by name, and one connection is opened with the voice's language
 * set. Service holds the library handle, those function pointers and the connection. The
 * unique_ptr with ServiceCloser tears all three down together. say sends nothing until switchOn
 * has succeeded, and switchOff only clears the flag.
 */
#include "host/sdl/desktop_speech.h"

#include <dlfcn.h>
#include <libspeechd.h>

#include <cstdlib>

#include "language/language.h"

namespace sdl {

namespace {

constexpr const char* clientLibrary = "libspeechd.so.2";
constexpr const char* clientName = "elemarium";

// Casts dlsym's result to the pointer type the field holds, so each field keeps the declared
// signature of its libspeechd function; false when the name is absent.
template <typename Function>
bool find(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

}  // namespace

struct DesktopSpeech::Service {
    void* library = nullptr;
    decltype(&spd_open2) open = nullptr;
    decltype(&spd_close) close = nullptr;
    decltype(&spd_say) say = nullptr;
    decltype(&spd_cancel) cancel = nullptr;
    decltype(&spd_set_language) setLanguage = nullptr;
    SPDConnection* connection = nullptr;
};

// The connection is closed before dlclose, because close is code inside the library. When open
// failed the connection is null and only the library is unloaded.
void DesktopSpeech::ServiceCloser::operator()(Service* service) const {
    if (service->connection != nullptr) service->close(service->connection);
    dlclose(service->library);
    delete service;
}

DesktopSpeech::DesktopSpeech() = default;
DesktopSpeech::~DesktopSpeech() = default;

bool DesktopSpeech::switchOn(std::string& problem) {
    if (!service_) {
        void* library = dlopen(clientLibrary, RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr) {
            problem = dlerror();
            return false;
        }
        // From here the unique_ptr owns the handle, so every early return below unloads the
        // library again.
        std::unique_ptr<Service, ServiceCloser> service(new Service{library});
        if (!find(library, "spd_open2", service->open) || !find(library, "spd_close", service->close) ||
            !find(library, "spd_say", service->say) || !find(library, "spd_cancel", service->cancel) ||
            !find(library, "spd_set_language", service->setLanguage)) {
            problem = std::string(clientLibrary) + " lacks a function";
            return false;
        }
        char* error = nullptr;
        service->connection = service->open(clientName, "main", nullptr, SPD_MODE_SINGLE, nullptr, 1, &error);
        if (service->connection == nullptr) {
            problem = error != nullptr ? error : "speech-dispatcher cannot be reached";
            // The library's error text is copied into `problem` before it is freed; free on null
            // does nothing.
            std::free(error);
            return false;
        }
        // The voice is chosen for the language of the texts ("cs", "de", "en").
        service->setLanguage(service->connection, std::string(language::chosenLanguage()).c_str());
        // service_ is set only once every step has succeeded, so a failed attempt is retried from
        // the start by the next switchOn, while later calls after a success only set on_.
        service_ = std::move(service);
    }
    on_ = true;
    return true;
}

void DesktopSpeech::say(platform::Utterance utterance) {
    // on_ becomes true only after service_ exists, so the pointers below are set.
    if (!on_) return;
    // The copy gives the null-terminated text the C calls need.
    const std::string text(utterance.text);
    if (utterance.politeness == platform::Utterance::Politeness::assertive) {
        service_->cancel(service_->connection);
        service_->say(service_->connection, SPD_MESSAGE, text.c_str());
    } else {
        service_->say(service_->connection, SPD_TEXT, text.c_str());
    }
}

}  // namespace sdl
