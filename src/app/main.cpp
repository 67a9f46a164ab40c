/*
 * Hands the command line to Tarnwick::Main and returns its result as the exit code.
 */
#include "app/Commands.h"

int main(int argc, char** argv) {
    return Tarnwick::Main(argc, argv);
}
