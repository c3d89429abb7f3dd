// A Modbus peer for the panel's tests, built on libmodbus and driven line by
// line through its standard input; every command is answered with one line.
//
//   qnp_modbus_peer rtu-server <device> <baud> <station> [table size]
//                                         (every table holds 10000 addresses
//                                          unless a size up to 65536 is given)
//   qnp_modbus_peer tcp-server [port] [address]
//                                         (listens on the address, 127.0.0.1
//                                          unless one is given, at a free port
//                                          unless one other than 0 is given;
//                                          prints "PORT <n>")
//       get <co|di|hr|ir> <address> <count>    -> OK <values...>
//       set <co|di|hr|ir> <address> <values...> -> OK
//       requests                               -> OK <number of requests answered>
//       refuse <co|hr> <address> [code]        -> OK   (writes that reach the address
//                                                       are answered with the exception,
//                                                       2 illegal data address by default)
//       ignore <co|hr> <address>               -> OK   (writes that reach the address
//                                                       get no answer; reads are answered)
//       writes <co|hr> <address>               -> OK <writes that reached the address,
//                                                     answered or refused>
//       order <co|hr>                          -> OK <first address of every write
//                                                     request to the table, in order>
//       reads                                  -> OK <function:address:count@station of
//                                                     every read request since the last
//                                                     "reads", in order>
//   qnp_modbus_peer rtu-client <device> <baud> <station>
//       station <n>                            -> OK
//       timeout <ms>                           -> OK           (the wait for an answer;
//                                                               libmodbus waits 500 ms)
//       read <hr|ir> <address> <count>         -> OK <values...>
//       write1 <address> <value>               -> OK           (function 6)
//       write <address> <values...>            -> OK           (function 16)
//   a failed request answers "EXC <code>" (a standard exception code), "BADEXC"
//   (an exception code libmodbus does not know) or "ERR <text>".
//   quit ends the peer.
//   A command may begin with a tag, "#<n> get hr 0 1": its answer then begins
//   with the same tag, "#<n> OK 1", so that a caller who stopped waiting for
//   an answer knows it for what it is when it comes late.
#include <modbus.h>

#include <arpa/inet.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <netinet/in.h>
#include <sstream>
#include <string>
#include <sys/select.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace {

// Addresses of every table; the tests that reach the exception at the
// table's end count on the default.
int TableSize = 10000;

// The tag of the command being answered ("#<n> "), empty for an untagged one.
std::string ReplyTag;

void Reply(const std::string& line)
{
    std::fputs((ReplyTag + line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

std::string Failure()
{
    if (errno == EMBBADEXC)
        return "BADEXC";
    if (errno > MODBUS_ENOBASE && errno < MODBUS_ENOBASE + MODBUS_EXCEPTION_MAX)
        return "EXC " + std::to_string(errno - MODBUS_ENOBASE);
    return std::string("ERR ") + modbus_strerror(errno);
}

// A deterministic start pattern, different in every table (worked out in
// unsigned arithmetic, which wraps where a large table's int would overflow;
// the low 16 bits are the same).
void FillTables(modbus_mapping_t* map)
{
    for (int i = 0; i < TableSize; ++i) {
        map->tab_registers[i] = uint16_t(unsigned(i) * 7919u + 13u);
        map->tab_input_registers[i] = uint16_t(unsigned(i) * 104729u + 7u);
        map->tab_bits[i] = (i % 3) == 0;
        map->tab_input_bits[i] = (i % 5) < 2;
    }
}

bool InTable(int address, int count)
{
    return address >= 0 && count >= 0 && address + count <= TableSize;
}

// Writes the server refuses, and the writes it was sent, by table ("co" or
// "hr") and address.
struct WriteLog
{
    std::map<std::pair<std::string, int>, int> refused;   // exception code; -1 no answer at all
    std::map<std::pair<std::string, int>, long> writes;
    std::map<std::string, std::vector<int>> order;
    // every read request as "function:address:count@station", until "reads" takes them
    std::vector<std::string> reads;
};

// The table and the address range a write request reaches; false for any
// other request.
bool WriteRange(const uint8_t* query, int headerLength, std::string& table, int& address, int& count)
{
    const uint8_t* pdu = query + headerLength;
    address = (pdu[1] << 8) | pdu[2];
    switch (pdu[0]) {
    case 5:
        table = "co";
        count = 1;
        return true;
    case 6:
        table = "hr";
        count = 1;
        return true;
    case 15:
        table = "co";
        count = (pdu[3] << 8) | pdu[4];
        return true;
    case 16:
        table = "hr";
        count = (pdu[3] << 8) | pdu[4];
        return true;
    default:
        return false;
    }
}

// Counts the write and answers it: with the exception of the first refused
// address it reaches, else from the tables.
void Answer(modbus_t* ctx, const uint8_t* query, int length, modbus_mapping_t* map, WriteLog& log)
{
    std::string table;
    int address = 0, count = 0;
    // the station (unit) is the header's last byte
    const int header = modbus_get_header_length(ctx);
    const uint8_t* pdu = query + header;
    if (pdu[0] >= 1 && pdu[0] <= 4)
        log.reads.push_back(std::to_string(pdu[0]) + ":" + std::to_string((pdu[1] << 8) | pdu[2]) + ":"
                            + std::to_string((pdu[3] << 8) | pdu[4]) + "@" + std::to_string(query[header - 1]));
    if (WriteRange(query, modbus_get_header_length(ctx), table, address, count)) {
        log.order[table].push_back(address);
        for (int a = address; a < address + count; ++a)
            ++log.writes[{table, a}];
        for (int a = address; a < address + count; ++a) {
            const auto refused = log.refused.find({table, a});
            if (refused != log.refused.end()) {
                if (refused->second >= 0)
                    modbus_reply_exception(ctx, query, unsigned(refused->second));
                return;
            }
        }
    }
    modbus_reply(ctx, query, length, map);
}

// A server command; false for quit.
bool ServerCommand(const std::string& line, modbus_mapping_t* map, long requests, WriteLog& log)
{
    std::istringstream in(line);
    std::string verb, table;
    in >> verb;
    if (verb == "quit")
        return false;
    if (verb == "requests") {
        Reply("OK " + std::to_string(requests));
        return true;
    }
    if (verb == "reads") {
        std::string out = "OK";
        for (const std::string& read : log.reads)
            out += " " + read;
        log.reads.clear();
        Reply(out);
        return true;
    }
    in >> table;
    if (verb == "order") {
        std::string out = "OK";
        for (int a : log.order[table])
            out += " " + std::to_string(a);
        Reply(out);
        return true;
    }
    int address = -1;
    in >> address;
    if (verb == "refuse" || verb == "writes" || verb == "ignore") {
        if ((table != "co" && table != "hr") || !InTable(address, 1)) {
            Reply("ERR range");
            return true;
        }
        if (verb == "writes") {
            Reply("OK " + std::to_string(log.writes[{table, address}]));
            return true;
        }
        int code = verb == "ignore" ? -1 : MODBUS_EXCEPTION_ILLEGAL_DATA_ADDRESS;
        if (verb == "refuse")
            in >> code;
        log.refused[{table, address}] = code;
        Reply("OK");
        return true;
    }
    const bool bits = table == "co" || table == "di";
    uint8_t* bitTable = table == "co" ? map->tab_bits : map->tab_input_bits;
    uint16_t* wordTable = table == "hr" ? map->tab_registers : map->tab_input_registers;
    if (verb == "get") {
        int count = 0;
        in >> count;
        if (!InTable(address, count)) {
            Reply("ERR range");
            return true;
        }
        std::string out = "OK";
        for (int i = 0; i < count; ++i)
            out += " " + std::to_string(bits ? bitTable[address + i] : wordTable[address + i]);
        Reply(out);
        return true;
    }
    if (verb == "set") {
        std::vector<long> values;
        long v;
        while (in >> v)
            values.push_back(v);
        if (!InTable(address, int(values.size()))) {
            Reply("ERR range");
            return true;
        }
        for (size_t i = 0; i < values.size(); ++i) {
            if (bits)
                bitTable[address + i] = values[i] ? 1 : 0;
            else
                wordTable[address + i] = uint16_t(values[i]);
        }
        Reply("OK");
        return true;
    }
    Reply("ERR command");
    return true;
}

// The next command line, its tag taken off into ReplyTag.
bool ReadLine(std::string& line)
{
    char buffer[65536];
    if (!std::fgets(buffer, sizeof buffer, stdin))
        return false;
    line = buffer;
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.pop_back();
    ReplyTag.clear();
    const size_t space = line.find(' ');
    if (line.size() > 1 && line[0] == '#' && space != std::string::npos) {
        ReplyTag = line.substr(0, space + 1);
        line.erase(0, space + 1);
    }
    return true;
}

int RunServer(modbus_t* ctx, int listenFd)
{
    modbus_mapping_t* map = modbus_mapping_new(TableSize, TableSize, TableSize, TableSize);
    FillTables(map);
    std::vector<int> clients;
    const int serialFd = listenFd < 0 ? modbus_get_socket(ctx) : -1;
    if (serialFd >= 0)
        clients.push_back(serialFd);
    uint8_t query[MODBUS_TCP_MAX_ADU_LENGTH];
    long requests = 0;
    WriteLog log;
    // stdin is read by fgets, so its lines are taken one at a time from stdio's buffer.
    setvbuf(stdin, nullptr, _IONBF, 0);
    for (;;) {
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(0, &readable);
        int top = 0;
        if (listenFd >= 0) {
            FD_SET(listenFd, &readable);
            top = listenFd;
        }
        for (int fd : clients) {
            FD_SET(fd, &readable);
            if (fd > top)
                top = fd;
        }
        if (select(top + 1, &readable, nullptr, nullptr, nullptr) < 0) {
            if (errno == EINTR)
                continue;
            return 1;
        }
        if (FD_ISSET(0, &readable)) {
            std::string line;
            if (!ReadLine(line) || !ServerCommand(line, map, requests, log))
                break;
        }
        if (listenFd >= 0 && FD_ISSET(listenFd, &readable)) {
            int s = listenFd;
            const int client = modbus_tcp_accept(ctx, &s);
            if (client >= 0)
                clients.push_back(client);
        }
        for (size_t i = 0; i < clients.size(); ++i) {
            const int fd = clients[i];
            if (!FD_ISSET(fd, &readable))
                continue;
            modbus_set_socket(ctx, fd);
            const int rc = modbus_receive(ctx, query);
            if (rc > 0) {
                Answer(ctx, query, rc, map, log);
                ++requests;
            } else if (rc < 0 && listenFd >= 0 && errno != EMBBADCRC && errno != EMBBADDATA) {
                close(fd);
                clients.erase(clients.begin() + long(i));
                --i;
            } else if (rc < 0) {
                modbus_flush(ctx);
            }
        }
    }
    modbus_mapping_free(map);
    return 0;
}

int RunClient(modbus_t* ctx)
{
    std::string line;
    while (ReadLine(line)) {
        std::istringstream in(line);
        std::string verb;
        in >> verb;
        if (verb == "quit")
            break;
        if (verb == "station") {
            int station = 0;
            in >> station;
            modbus_set_slave(ctx, station);
            Reply("OK");
        } else if (verb == "timeout") {
            int ms = 0;
            in >> ms;
            const bool set =
                ms > 0 && modbus_set_response_timeout(ctx, uint32_t(ms / 1000), uint32_t(ms % 1000) * 1000) == 0;
            Reply(set ? "OK" : "ERR timeout");
        } else if (verb == "read") {
            std::string table;
            int address = 0, count = 0;
            in >> table >> address >> count;
            std::vector<uint16_t> values(size_t(count > 0 ? count : 1));
            const int rc = table == "ir" ? modbus_read_input_registers(ctx, address, count, values.data())
                                         : modbus_read_registers(ctx, address, count, values.data());
            if (rc < 0) {
                Reply(Failure());
                continue;
            }
            std::string out = "OK";
            for (int i = 0; i < rc; ++i)
                out += " " + std::to_string(values[size_t(i)]);
            Reply(out);
        } else if (verb == "write1") {
            int address = 0, value = 0;
            in >> address >> value;
            Reply(modbus_write_register(ctx, address, value) < 0 ? Failure() : "OK");
        } else if (verb == "write") {
            int address = 0;
            in >> address;
            std::vector<uint16_t> values;
            long v;
            while (in >> v)
                values.push_back(uint16_t(v));
            const int rc = modbus_write_registers(ctx, address, int(values.size()), values.data());
            Reply(rc < 0 ? Failure() : "OK");
        } else {
            Reply("ERR command");
        }
    }
    return 0;
}

// Nothing in the tests hangs up a peer, yet one was found ended by SIGHUP
// while it was stopped: the peer says who sent it (a process number, and
// that process's name while it still runs), then ends as the signal ends it.
// Only calls that are safe in a signal handler.
void Append(char* line, size_t& used, size_t room, const char* text, size_t length)
{
    for (size_t i = 0; i < length && used + 1 < room; ++i)
        line[used++] = text[i];
}

void AppendNumber(char* line, size_t& used, size_t room, long value)
{
    char digits[24];
    size_t n = 0;
    unsigned long rest = value < 0 ? 0UL - static_cast<unsigned long>(value) : static_cast<unsigned long>(value);
    do {
        digits[n++] = char('0' + rest % 10);
        rest /= 10;
    } while (rest && n < sizeof digits);
    if (value < 0)
        Append(line, used, room, "-", 1);
    while (n)
        Append(line, used, room, &digits[--n], 1);
}

void SayWhoHungUp(int signal, siginfo_t* info, void*)
{
    char line[256];
    size_t used = 0;
    const char head[] = "qnp_modbus_peer: SIGHUP from process ";
    Append(line, used, sizeof line, head, sizeof head - 1);
    AppendNumber(line, used, sizeof line, info ? long(info->si_pid) : -1);
    const char code[] = " (code ";
    Append(line, used, sizeof line, code, sizeof code - 1);
    AppendNumber(line, used, sizeof line, info ? long(info->si_code) : 0);
    Append(line, used, sizeof line, ") ", 2);
    if (info && info->si_pid > 0) {
        char path[40];
        size_t p = 0;
        Append(path, p, sizeof path, "/proc/", 6);
        AppendNumber(path, p, sizeof path, long(info->si_pid));
        Append(path, p, sizeof path, "/comm", 5);
        path[p] = '\0';
        const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
        if (fd >= 0) {
            const ssize_t n = ::read(fd, line + used, sizeof line - used - 2);
            if (n > 0)
                used += size_t(n) - (line[used + size_t(n) - 1] == '\n' ? 1 : 0);
            ::close(fd);
        }
    }
    Append(line, used, sizeof line, "\n", 1);
    ssize_t written = ::write(STDERR_FILENO, line, used);
    (void)written;
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

} // namespace

int main(int argc, char** argv)
{
    struct sigaction hangUp {};
    hangUp.sa_sigaction = SayWhoHungUp;
    hangUp.sa_flags = SA_SIGINFO;
    sigemptyset(&hangUp.sa_mask);
    sigaction(SIGHUP, &hangUp, nullptr);
    if (argc < 2) {
        std::fprintf(stderr, "usage: qnp_modbus_peer rtu-server|rtu-client <device> <baud> <station> | tcp-server [port] [address]\n");
        return 2;
    }
    const std::string mode = argv[1];
    if (mode == "tcp-server") {
        modbus_t* ctx = modbus_new_tcp(argc > 3 ? argv[3] : "127.0.0.1", argc > 2 ? std::atoi(argv[2]) : 0);
        const int listenFd = ctx ? modbus_tcp_listen(ctx, 16) : -1;
        if (listenFd < 0) {
            Reply(std::string("ERR ") + modbus_strerror(errno));
            return 1;
        }
        sockaddr_in bound {};
        socklen_t size = sizeof bound;
        getsockname(listenFd, reinterpret_cast<sockaddr*>(&bound), &size);
        Reply("PORT " + std::to_string(ntohs(bound.sin_port)));
        const int rc = RunServer(ctx, listenFd);
        close(listenFd);
        modbus_free(ctx);
        return rc;
    }
    if (argc < 5 || (mode != "rtu-server" && mode != "rtu-client")) {
        std::fprintf(stderr, "unknown mode\n");
        return 2;
    }
    modbus_t* ctx = modbus_new_rtu(argv[2], std::atoi(argv[3]), 'N', 8, 1);
    if (!ctx || modbus_set_slave(ctx, std::atoi(argv[4])) < 0 || modbus_connect(ctx) < 0) {
        Reply(std::string("ERR ") + modbus_strerror(errno));
        return 1;
    }
    if (argc > 5) {
        const int size = std::atoi(argv[5]);
        if (size < 1 || size > 65536) {
            std::fprintf(stderr, "the table size is 1 to 65536\n");
            return 2;
        }
        TableSize = size;
    }
    Reply("READY");
    const int rc = mode == "rtu-server" ? RunServer(ctx, -1) : RunClient(ctx);
    modbus_close(ctx);
    modbus_free(ctx);
    return rc;
}
