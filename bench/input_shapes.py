"""Sources made of n repetitions of one shape, to see how the work of a run
grows with its input: each shape is a function of n that returns the bytes
of one source. tests/input_scaling_test.py and bench/scaling chop them at n,
2n and 4n repetitions.
"""


def units(n, unit):
    """n library units, `unit(k)` the text of the k-th."""
    return "".join(unit(k) for k in range(n))


def procedure(k):
    """A procedure of one line, the k-th of its source."""
    return f"procedure P_{k} is begin null; end P_{k};\n"


def package_body(k):
    """A package body of about 1 KB, every one with a name of its own."""
    return (f"package body Ledger_{k} is\n"
            f"   --  Keeps the running balance of account {k} and its limit.\n"
            f"   Balance : Integer := 0;\n"
            f"   Limit   : constant Integer := {k % 1000 + 10};\n"
            f"   procedure Deposit (Amount : Integer) is\n"
            f"   begin\n"
            f"      if Amount > 0 and then Balance <= Limit - Amount then\n"
            f"         Balance := Balance + Amount;\n"
            f"      elsif Amount < 0 then\n"
            f"         raise Constraint_Error;\n"
            f"      end if;\n"
            f"   end Deposit;\n"
            f"   function Remaining return Integer is\n"
            f"   begin\n"
            f"      return Limit - Balance;\n"
            f"   end Remaining;\n"
            f"   procedure Settle (Other : in out Integer) is\n"
            f"      Rest : constant Integer := Remaining;\n"
            f"   begin\n"
            f"      for Step in 1 .. Rest loop\n"
            f"         exit when Other >= Limit;\n"
            f"         Other := Other + 1;\n"
            f"         Balance := Balance + 1;\n"
            f"      end loop;\n"
            f"      case Other mod 4 is\n"
            f"         when 0 => Other := Other / 2;\n"
            f"         when 1 | 2 => Other := Other * 3 + 1;\n"
            f"         when others => null;\n"
            f"      end case;\n"
            f"   end Settle;\n"
            f"begin\n"
            f"   Deposit (Limit / 2);\n"
            f"end Ledger_{k};\n")


def text(build):
    """The shape that writes `build(n)` as ASCII."""
    return lambda n: build(n).encode("ascii")


# Shape name -> bytes of the source of n repetitions.
SHAPES = {
    "dotted name": text(lambda n: "procedure P is begin " + ".".join(["A"] * n) + "; end P;\n"),
    "with clauses": text(lambda n: "with A;\n" * n + "procedure P is begin null; end P;\n"),
    "NUL string literal": lambda n: (b'package P is\n   S : constant String := "' + b"\0" * n
                                     + b'";\nend P;\n'),
    "NUL comment": lambda n: b"package P is\n   --  " + b"\0" * n + b"\nend P;\n",
    "long line": text(lambda n: "procedure P is X : Integer := 0; begin " + "X := X + 1; " * n + "end P;\n"),
    "long identifier": text(lambda n: "procedure P is begin " + "A" * n + " := 1; end P;\n"),
    "units": text(lambda n: units(n, procedure)),
    # Where a unit starts and ends is counted in lines and columns: one line
    # of all the units, or lines that a carriage return alone ends.
    "units on one line": text(lambda n: units(n, lambda k: procedure(k).replace("\n", " "))),
    "units, CR line ends": text(lambda n: units(n, lambda k: procedure(k).replace("\n", "\r"))),
    "comment lines": text(lambda n: "package P is\n" + "   --  A comment line of a typical length.\n" * n
                          + "end P;\n"),
    "CR line ends": text(lambda n: "procedure P is X : Integer := 0;\rbegin\r"
                         + "   X := X + 1;  --  counts\r" * n + "end P;\r"),
    # Read as Ada 95 and as Ada 2022, the error is found only at the end.
    "late syntax error": text(lambda n: units(n, procedure) + "procedure Q is begin null end Q;\n"),
    "nested parentheses": text(lambda n: "procedure P is X : Integer := " + "(" * n + "1" + ")" * n
                               + "; begin null; end P;\n"),
    "nested and then": text(lambda n: "procedure P is X : Boolean := " + "X and then (" * n + "X" + ")" * n
                            + "; begin null; end P;\n"),
    "nested blocks": text(lambda n: "procedure P is begin " + "declare begin " * n + "null;" + " end;" * n
                          + " end P;\n"),
    "nested packages": text(lambda n: "".join(f"package P_{k} is " for k in range(n)) + "X : Integer;"
                            + "".join(f" end P_{k};" for k in reversed(range(n))) + "\n"),
    # Valid Ada 2022 whose last unit holds an expression function, which Ada
    # 95 refuses there: the refusal is followed by a second parse as Ada 2022.
    "later revision at the end": text(lambda n: units(n, package_body)
                                      + "package Last is function F return Integer is (1); end Last;\n"),
}
