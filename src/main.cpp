/*
 * Program entry point: hands control to vorn::run and returns 0 afterwards.
 */
#include "app/run.h"

int main() { vorn::run(); }
