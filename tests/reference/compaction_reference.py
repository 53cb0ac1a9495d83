"""Reference values for the compaction tests (compaction_test.cpp, frm_ysdhd_test.cpp).

Ten compaction degrees, class with p = 0.1; t = 1.8331129 is the tabulated two-tailed
Student t at p = 0.1 and 9 degrees of freedom. Mean and S by the two-pass formula.
Run: python3 compaction_reference.py
"""
import math

xs = [96.2, 97.1, 95.8, 98.0, 96.5, 97.3, 95.9, 96.8, 97.6, 96.1]
t = 1.8331129
n = len(xs)
mean = sum(xs) / n
s = math.sqrt(sum((x - mean) ** 2 for x in xs) / (n - 1))
q = t / math.sqrt(n)
print("t %.3f mean %.3f t/sqrt(n) %.4f S %.4f K %.3f" % (t, mean, q, s, mean - s * q))
