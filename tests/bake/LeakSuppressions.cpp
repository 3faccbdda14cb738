// Fontconfig, which librsvg uses for text, links its process-wide configuration by offsets instead of pointers, so the
// leak checker cannot see that it is still in use.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}
