#pragma once
// Writing to a printer or a pipe whose reader may be gone, or to a file at the size
// limit, without the signal that would otherwise end the program.

#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <string_view>

namespace velmora {

// write(2) with SIGPIPE and SIGXFSZ held back: a vanished reader gives EPIPE, a file
// at the size limit EFBIG, and nothing else.
ssize_t WriteQuietly(int fd, const void* data, size_t size);

// All of data, in as many writes as it takes; false at the first failed one.
bool WriteAllQuietly(int fd, std::string_view data);

// The shape of WriteQuietly, so that a test can stand in for the device.
using WriteFunction = std::function<ssize_t(int fd, const void* data, size_t size)>;

}  // namespace velmora
