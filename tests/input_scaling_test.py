#!/usr/bin/env python3
"""Fails when the work of a run grows faster than its input.

  input_scaling_test.py <mirelchop> <kovar dir>

Chops, under valgrind --tool=callgrind, sources of n, 2n and 4n repetitions
of a shape that once cost the square of its size: one dotted name of n parts,
and n with clauses (the shapes of bench/input_shapes.py). Start-up costs the
same at every size, so the growth from 2n to 4n over the growth from n to 2n
is 2 for linear work and 4 for quadratic work; the test fails above 2.6.
Instruction counts do not depend on the machine's load. Status 77 (skipped)
where valgrind is missing.
"""
import os
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "bench"))
from input_shapes import SHAPES  # noqa: E402
from run_cost import LIMIT, growth, instructions  # noqa: E402

TESTED = ("dotted name", "with clauses")
BASE = 4000


def main():
    program, kovar = sys.argv[1], sys.argv[2]
    if shutil.which("valgrind") is None:
        print("valgrind is missing: skipped")
        return 77
    failed = False
    with tempfile.TemporaryDirectory() as scratch:
        source = os.path.join(scratch, "input.ada")
        for shape in TESTED:
            counts = []
            for n in (BASE, 2 * BASE, 4 * BASE):
                with open(source, "wb") as f:
                    f.write(SHAPES[shape](n))
                counts.append(instructions(program, kovar, source, scratch))
            ratio = growth(counts)
            print(f"{shape}: {counts[0]} / {counts[1]} / {counts[2]} instructions, growth {ratio:.2f}")
            if ratio > LIMIT:
                print(f"{shape}: work grows faster than the input ({ratio:.2f} > {LIMIT})")
                failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
