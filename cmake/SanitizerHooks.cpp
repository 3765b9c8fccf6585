// Linked into every program of a sanitizer build, to keep what other people's libraries do out of the reports.

// The sanitizers look for these names, reserved as they are.
// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" {

// Mesa unloads its driver at exit, and then whatever the driver's globals held looks lost.
int dlclose(void*) {
    return 0;
}

const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n"
           "leak:libfontconfig.so\n";
}

// The leak checker finds a thread's dynamic TLS blocks by guessing where each begins from its address, and the guess
// reads a false header whenever a block lands 16 bytes into a page: the check then scans a range of wild addresses and
// dies ("Tracer caught signal 11"), passing or failing a test by where the allocator happened to put one block. Those
// blocks are ordinary heap blocks that the thread's vector of them points at, so the check reaches them without it.
const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

const char* __lsan_default_options() {
    return "print_suppressions=0";
}

// The tests' web server library is built without the race detector, so the detector cannot see how its threads
// hand memory to each other; only what that library does itself through the standard C calls is let by.
const char* __tsan_default_suppressions() {
    return "called_from_lib:libcpp-httplib.so\n";
}

const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}
}
// NOLINTEND(bugprone-reserved-identifier)
