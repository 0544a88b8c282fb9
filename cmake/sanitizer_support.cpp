// Linked into every sanitized program, so that only the game's own leaks are reported.

// OpenGL drivers keep memory in globals, which would look lost once the driver is unloaded.
extern "C" int dlclose(void*) {
    return 0;
}

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1\nleak:libfontconfig\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

// The leak checker keeps the thread storage that libraries opened at run time ask for, and a driver's can come out
// wrong, pointing into nothing, which stops the checker at exit. Without it, such storage is not searched for
// pointers.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
