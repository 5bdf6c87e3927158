// A stand-in for speech-dispatcher: listens on a Unix socket of the test's own,
// takes one client, answers each of its SSIP commands as the service does
// (accepting all of them) and writes each line the client sent on standard
// output, without its line end: the commands, and the lines of each text to
// be spoken between SPEAK and ".". Says "ready" first, once it listens; ends
// when the client goes.
//
//   speech_service_stand_in SOCKET_PATH

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

namespace {

bool send(int client, std::string_view reply) {
    return write(client, reply.data(), reply.size()) == static_cast<ssize_t>(reply.size());
}

// The reply to a command, its words in capitals (SSIP's commands are
// case-blind; a reply is a three-digit code, 2xx for success).
std::string_view replyTo(std::string_view command) {
    if (command == "SPEAK") return "230 OK RECEIVING DATA\r\n";
    if (command == "QUIT") return "231 HAPPY HACKING\r\n";
    if (command.starts_with("CANCEL")) return "210 OK CANCELED\r\n";
    if (command.starts_with("SET SELF CLIENT_NAME")) return "208 OK CLIENT NAME SET\r\n";
    if (command.starts_with("SET SELF LANGUAGE")) return "201 OK LANGUAGE SET\r\n";
    if (command.starts_with("SET SELF PRIORITY")) return "202 OK PRIORITY SET\r\n";
    return "200 OK\r\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: speech_service_stand_in SOCKET_PATH\n", stderr);
        return 2;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (std::strlen(argv[1]) >= sizeof address.sun_path) return 1;
    std::strcpy(address.sun_path, argv[1]);
    const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    if (listener < 0 || bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener, 1) != 0) {
        std::perror("speech_service_stand_in");
        return 1;
    }
    std::puts("ready");
    std::fflush(stdout);
    const int client = accept(listener, nullptr, nullptr);
    if (client < 0) return 1;

    std::string received;
    bool inText = false;  // between SPEAK and the line "."
    char buffer[1024];
    for (ssize_t count; (count = read(client, buffer, sizeof buffer)) > 0;) {
        received.append(buffer, static_cast<std::size_t>(count));
        for (std::size_t end; (end = received.find("\r\n")) != std::string::npos; received.erase(0, end + 2)) {
            const std::string line = received.substr(0, end);
            std::printf("%s\n", line.c_str());
            std::fflush(stdout);
            if (inText) {
                if (line == ".") {
                    inText = false;
                    send(client, "225-1\r\n225 OK MESSAGE QUEUED\r\n");
                }
                continue;
            }
            std::string command = line;
            for (char& c : command) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            inText = command == "SPEAK";
            send(client, replyTo(command));
        }
    }
    close(client);
    unlink(argv[1]);
    return 0;
}
