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
