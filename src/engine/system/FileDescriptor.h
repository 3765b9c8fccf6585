#pragma once

#include <filesystem>

#include <fcntl.h>
#include <unistd.h>

namespace Zeb::Engine {

/// An open file or folder, closed with this object and never inherited by a program that the game starts.
class FileDescriptor {
public:
    FileDescriptor(const std::filesystem::path& path, int flags)
        : m_Number(open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (isOpen()) {
            close(m_Number);
        }
    }

    bool isOpen() const { return m_Number >= 0; }
    int number() const { return m_Number; }

private:
    int m_Number;
};

}  // namespace Zeb::Engine
