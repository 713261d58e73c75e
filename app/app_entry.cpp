// Entry of the application library, called by the host once its window exists.
extern "C" __attribute__((visibility("default"))) int korvaneAppMain(int argc, char** argv)
{
    (void)argc;
    (void)argv;
    return 0;
}
