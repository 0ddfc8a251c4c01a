/* Calls the export through the public header from C, as a program linking the
 * shared library does. */
#include <stdio.h>

#include "Kormavel.h"

/* Returns 1 on failure, so main can add up the failures, and names the failed check on stderr. */
static int check(int ok, const char* what) {
  if (!ok) fprintf(stderr, "failed: %s\n", what);
  return ok ? 0 : 1;
}

int main(void) {
  double x[KORMAVEL_ARRAY_LENGTH], low[KORMAVEL_ARRAY_LENGTH], high[KORMAVEL_ARRAY_LENGTH];
  int failures = 0;
  int i;

  /* Element 101 holds the limits rather than a grid point: the lower limit in low and the upper
     limit in high, while x[101] gets the null value. */
  fnKormavel(0.05, 0.2, 0.1, 0.2, 0.1, 15.4, x, low, high);
  failures += check(low[101] > 9.65 && low[101] < 9.66, "lower limit");
  failures += check(high[101] > 23.14 && high[101] < 23.15, "upper limit");
  failures += check(x[101] == KORMAVEL_NULL_VALUE, "x[101] holds the null value");
  for (i = 1; i <= 100; ++i) failures += check(x[i] > x[i - 1], "grid ascends");

  /* A CV of 0 has no result, so every element of all three arrays is expected to hold the null
     value. */
  fnKormavel(0.05, 0.2, 0.1, 0.0, 0.1, 15.4, x, low, high);
  for (i = 0; i < KORMAVEL_ARRAY_LENGTH; ++i)
    failures += check(x[i] == KORMAVEL_NULL_VALUE && low[i] == KORMAVEL_NULL_VALUE &&
                          high[i] == KORMAVEL_NULL_VALUE,
                      "null result for CV 0");

  /* Null for all three arrays; the program only checks that this call returns. */
  fnKormavel(0.05, 0.2, 0.1, 0.2, 0.1, 15.4, 0, 0, 0);
  return failures == 0 ? 0 : 1;
}
