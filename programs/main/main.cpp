/*
 * Passes the program's arguments to quenlorMain and returns its result.
 */
#include "programs/main/shell/QuenlorStartup.h"

int main(int argc, char **argv)
{
    return Quenlor::quenlorMain(argc, argv);
}
