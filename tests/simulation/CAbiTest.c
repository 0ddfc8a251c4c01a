/* The public header in plain C, and both exports as a caller sees them. */
#include "Simvela.h"

#include <stdio.h>
#include <string.h>

static double curves[3][8][SIMVELA_ARRAY_LENGTH];

static void Run(double (*out)[SIMVELA_ARRAY_LENGTH], int32_t samplingInterval)
{
    fnSimvela(0.05, 0.05, samplingInterval, 0.75, 0.8, 0.0, 5.3, 0.1, 0.1, 15.0, 65.0, 0.98,
              out[0], out[1], out[2], out[3], out[4], out[5], out[6], out[7]);
}

static int Check(int ok, const char* what)
{
    if (!ok)
        fprintf(stderr, "FAILED: %s\n", what);
    return ok ? 0 : 1;
}

int main(void)
{
    int failures = 0;
    int a;
    int j;
    int allNull = 1;

    /* The first call after load, then again from the restored default seed. */
    Run(curves[0], 6);
    set_seed(1234, 5678);
    Run(curves[1], 6);
    failures += Check(memcmp(curves[0], curves[1], sizeof curves[0]) == 0,
                      "set_seed(1234, 5678) restores the stream of a freshly loaded library");

    /* Stalling words fall back to the default seed rather than hanging. */
    set_seed(0, 0);
    Run(curves[1], 6);
    failures += Check(memcmp(curves[0], curves[1], sizeof curves[0]) == 0,
                      "set_seed(0, 0) runs from the default seed");

    failures += Check(curves[0][0][0] >= 0.0 && curves[0][0][0] <= 1.0, "a probability");
    failures += Check(curves[0][0][101] == SIMVELA_NULL_VALUE, "element 101 of a probability array");

    Run(curves[2], 0);
    for (a = 0; a < 8; ++a) {
        for (j = 0; j < SIMVELA_ARRAY_LENGTH; ++j)
            allNull = allNull && curves[2][a][j] == SIMVELA_NULL_VALUE;
    }
    failures += Check(allNull, "a sampling interval of 0 gives the null result");

    printf("%d passed, %d failed\n", 4 - failures, failures);
    return failures == 0 ? 0 : 1;
}
