/*
 * Wraps a non-blocking inotify descriptor on one folder and turns its raw records into names with
 * an open-or-read flag. Events queue in the kernel from construction on, and Take empties that
 * queue.
 */
#include "support/FolderWatch.h"

#include <array>
#include <cstring>
#include <stdexcept>

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace Zeb::Testing {

FolderWatch::FolderWatch(const std::filesystem::path& folder) : m_Watch(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (m_Watch < 0 || inotify_add_watch(m_Watch, folder.c_str(), IN_OPEN | IN_ACCESS) < 0) {
        throw std::runtime_error("cannot watch " + folder.string());
    }
}

FolderWatch::~FolderWatch() {
    close(m_Watch);
}

std::vector<FolderWatch::Use> FolderWatch::Take(std::chrono::milliseconds timeout) {
    std::vector<Use> uses;
    pollfd ready{m_Watch, POLLIN, 0};
    // Only the first event is waited for; a timeout or an error gives an empty list.
    if (poll(&ready, 1, static_cast<int>(timeout.count())) <= 0) return uses;
    std::array<char, 64 * 1024> buffer{};
    // Reads until nothing is queued: the descriptor does not block, so read then fails and ends
    // the loop.
    for (ssize_t length = 0; (length = read(m_Watch, buffer.data(), buffer.size())) > 0;) {
        for (std::size_t at = 0; at < static_cast<std::size_t>(length);) {
            inotify_event event{};
            // Records vary in length, so one may start unaligned for a cast; it is copied out
            // instead.
            std::memcpy(&event, buffer.data() + at, sizeof event);
            // The name is padded with nulls to its length.
            if (event.len > 0) uses.push_back({buffer.data() + at + sizeof event, (event.mask & IN_OPEN) != 0});
            at += sizeof event + event.len;
        }
    }
    return uses;
}

}  // namespace Zeb::Testing
