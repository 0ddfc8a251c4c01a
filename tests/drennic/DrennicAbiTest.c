/* Calls the export through the public header from C, as a program linking the
 * shared library does. */
#include <stdio.h>

#include "Drennic.h"

/* Static output arrays, shared by both runs. The second run must overwrite what the first one
   wrote. */
static double curves[8][DRENNIC_ARRAY_LENGTH];

/* Returns 1 on failure, so main can sum the results, and names the failed check on stderr. */
static int check(int ok, const char* what) {
  if (!ok) fprintf(stderr, "failed: %s\n", what);
  return ok ? 0 : 1;
}

static void run(double autoCorrA, int32_t* status) {
  /* Arguments follow the export's positional order and match the defaults of the test inputs,
     except for autoCorrA. */
  PlenarDrennic(0.05, 0.05, 1, 40.0, 100.0, 0.98, 7.0, 5.3, 0.6, 0.8, autoCorrA, 0.0, 6, 6, 0.75,
                0.75, 0.1, 0.1, 0.1, 0.1, 0.0, 0.0, 0.5, curves[0], curves[1], curves[2],
                curves[3], curves[4], curves[5], curves[6], curves[7], status);
}

int main(void) {
  int failures = 0;
  int32_t status = -1;
  int a, i;

  run(0.0, &status);
  failures += check(status == DRENNIC_OK, "status 0 for the defaults");
  /* Element 101 of the x arrays holds the gray zone: the lower limit is expected below the
     standard of 40 and the upper one above it. */
  failures += check(curves[1][101] < 40.0 && curves[3][101] > 40.0, "annual gray zone");
  failures += check(curves[5][101] < 100.0 && curves[7][101] > 100.0, "daily gray zone");
  /* Probability arrays carry the null value in the extra element 101. */
  failures += check(curves[0][101] == DRENNIC_NULL_VALUE, "element 101 of a probability array");

  run(1.0, &status);
  /* autoCorrA 1 must fail with the autocorrelation status and null every element of all eight
     arrays, including those the first run filled. */
  failures += check(status == DRENNIC_AUTOCORRELATION, "status 1");
  for (a = 0; a < 8; ++a)
    for (i = 0; i < DRENNIC_ARRAY_LENGTH; ++i)
      failures += check(curves[a][i] == DRENNIC_NULL_VALUE, "null result with status 1");
  /* The exit code is 0 only if no check failed. */
  return failures == 0 ? 0 : 1;
}
