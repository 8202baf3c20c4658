// Double-word arithmetic: a number carried as the unevaluated sum of two
// doubles, about 106 bits, for the correctly rounded power.
//
// Every operation is plain double arithmetic, rounded to nearest: products
// are made exact by Dekker's algorithm over Veltkamp's splitting, never by
// a fused multiply-add, so every machine computes the same bits (the build
// forbids contraction into one). The bounds below are relative errors in
// units of u² = 2^-106, u = 2^-53 being double's unit roundoff; each holds
// for operands and results between 2^-451 and 2^451, where no product,
// partial products and low halves included, overflows, and no partial
// product of Dekker's algorithm underflows (the sum of two such exponents
// stays above -970). A product of a low part can still underflow; its
// absolute error of at most 2^-1075 is then below 2^-170 of the result,
// inside the slack each bound leaves.
#ifndef LOANCOMPARE_COMPARISON_DOUBLE_WORD_H_
#define LOANCOMPARE_COMPARISON_DOUBLE_WORD_H_

// The sum hi + lo, with hi the double nearest to it, so |lo| <= u |hi|.
struct double_word {
  double hi = 0.0;
  double lo = 0.0;
};

// A double cut into two halves of at most 26 bits whose sum it is exactly
// (Veltkamp), so that the product of two halves is exact.
struct split_double {
  double high = 0.0;
  double low = 0.0;
};

inline split_double split(double a) {
  double c = 134217729.0 * a;  // 2^27 + 1
  double high = c - (c - a);
  return {high, a - high};
}

// a × b exactly, as the double nearest to it and the rest (Dekker), from
// both factors and their halves.
inline double_word two_product(double a, split_double as, double b,
                               split_double bs) {
  double p = a * b;
  double e = ((as.high * bs.high - p) + as.high * bs.low + as.low * bs.high) +
             as.low * bs.low;
  return {p, e};
}

// a + b exactly, for |a| >= |b| (or a zero): the sum rounded and the rest.
inline double_word fast_two_sum(double a, double b) {
  double s = a + b;
  return {s, b - (s - a)};
}

// The bound of multiply(), in units of u²: 9.
//
// Write P = |x.hi y.hi|. The product x.hi y.hi is exact as c.hi + c.lo,
// |c.lo| <= u P. Each cross term is at most u P and is rounded once, off by
// at most u² P each; their sum, at most 2u(1 + u) P, is rounded once more,
// off by 2u²(1 + u) P; adding it to c.lo, a sum of at most
// u(3 + 4u + 2u²) P, is off by u²(3 + 4u + 2u²) P; x.lo y.lo, left out, is
// at most u² P; the last sum is exact. In all at most u²(8 + 6u + 2u²) P,
// and the exact product is at least (1 - u)² P: a relative error below
// 8.0000000000001 u².
const int multiply_error = 9;

// x × y, for normalised double words x and y, with y's high part split
// beforehand (a factor used again and again is split once). The same bits
// as Dekker's product of x.hi and y.hi with the cross terms added to its
// low part.
inline double_word multiply(double_word x, double_word y, split_double ys) {
  double_word c = two_product(x.hi, split(x.hi), y.hi, ys);
  double cross = x.hi * y.lo + x.lo * y.hi;
  return fast_two_sum(c.hi, c.lo + cross);
}

inline double_word multiply(double_word x, double_word y) {
  return multiply(x, y, split(y.hi));
}

// x × x, the same bits as multiply(x, x), splitting x.hi once.
inline double_word square(double_word x) {
  split_double s = split(x.hi);
  return multiply(x, x, s);
}

// The bound of reciprocal(), in units of u²: 4.
//
// h = RN(1/x) is 1/x (1 + d) with |d| < u; r = 1 - x h = -d, and x h is
// exact as p + e. p lies within u of 1, so 1 - p is exact (Sterbenz), and
// r is rounded once, to r (1 + e1); multiplied by h it is rounded once
// more, to h r (1 + e1)(1 + e2), |e1|, |e2| <= u, and the last sum is
// exact. Since 1/x = h / (1 - r) = h (1 + r + r² / (1 - r)), the result
// is off by at most |h| u (2u + u²) + |h| u² / (1 - u), with
// |h| <= (1 + u) / x: a relative error below 3.0000000000001 u².
const int reciprocal_error = 4;

// 1/x as a double word, for x > 0.
inline double_word reciprocal(double x) {
  double h = 1.0 / x;
  double_word p = two_product(x, split(x), h, split(h));
  double r = (1.0 - p.hi) - p.lo;
  return fast_two_sum(h, h * r);
}

#endif  // LOANCOMPARE_COMPARISON_DOUBLE_WORD_H_
