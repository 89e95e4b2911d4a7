"""The cost of one run of `mirelchop -w`, and how it grows with the input.

Two measures: the machine instructions that callgrind counts, which do not
depend on the machine's load, and the user CPU time of the run, for inputs
too large to run under callgrind.
"""
import os
import re
import resource
import subprocess
import sys

# Above this growth the work grows faster than the input.
LIMIT = 2.6


def environment(kovar, revision=None):
    """The run's environment: the C locale, `kovar` as KOVARDIR and, unless
    None, `revision` as MIRELCHOP_ADA."""
    env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "LANG": "C", "KOVARDIR": kovar}
    if revision is not None:
        env["MIRELCHOP_ADA"] = revision
    return env


def run(command, env, status, says):
    """Runs `command`, and stops the caller unless it ends with `status` and
    its error output holds `says` (when not None)."""
    done = subprocess.run(command, env=env, capture_output=True, text=True, errors="replace")
    if done.returncode != status or says is not None and says not in done.stderr:
        sys.exit(f"run failed with status {done.returncode} where {status} was expected"
                 + (f" with \"{says}\"" if says is not None else "") + f": {done.stderr[-2000:]}")


def instructions(program, kovar, source, out_dir, revision=None, status=0, says=None, profile=None):
    """Instructions of one run of `program -w source out_dir/`, counted by
    callgrind; it must end with `status`, saying `says` (see run). The
    profile is kept at `profile` when given."""
    out_file = profile or os.path.join(out_dir, "callgrind.out")
    run(["valgrind", "--tool=callgrind", "--callgrind-out-file=" + out_file,
         program, "-w", source, out_dir + "/"], environment(kovar, revision), status, says)
    with open(out_file) as f:
        totals = re.search(r"^(?:summary|totals): *(\d+)", f.read(), re.M)
    if profile is None:
        os.remove(out_file)
    return int(totals.group(1))


def annotate(out_file, inclusive):
    """Function name -> instructions, from callgrind_annotate. callgrind may
    list one file under two spellings (absolute and relative), so a file is
    known by its base name and counted once; a function whose lines come from
    several files (a generated parser and its grammar) sums their own costs,
    while its inclusive cost is the largest of them."""
    text = subprocess.run(["callgrind_annotate", "--inclusive=" + ("yes" if inclusive else "no"),
                           "--threshold=100", "--auto=no", out_file],
                          check=True, capture_output=True, text=True).stdout
    by_file = {}
    total = 0
    for line in text.splitlines():
        match = re.match(r"^\s*([\d,]+) (?:\(\s*[\d.]+%\)\s+)?(.*)$", line)
        if not match:
            continue
        count = int(match.group(1).replace(",", ""))
        where = match.group(2)
        if where.startswith("PROGRAM TOTALS"):
            total = count
            continue
        where = re.sub(r" \[[^]]*\]$", "", where)
        file, function = where.split(":", 1) if ":" in where else ("???", where)
        key = (os.path.basename(file), function)
        by_file[key] = max(by_file.get(key, 0), count)
    costs = {}
    for (_, function), count in by_file.items():
        costs[function] = max(costs.get(function, 0), count) if inclusive else costs.get(function, 0) + count
    return total, costs


def user_seconds(program, kovar, source, out_dir, revision=None, status=0, says=None):
    """User CPU seconds of one run of `program -w source out_dir/`, which
    must end with `status`, saying `says` (see run)."""
    before = resource.getrusage(resource.RUSAGE_CHILDREN).ru_utime
    run([program, "-w", source, out_dir + "/"], environment(kovar, revision), status, says)
    return resource.getrusage(resource.RUSAGE_CHILDREN).ru_utime - before


def growth(measures):
    """The growth from 2n to 4n over that from n to 2n, of the measures at
    n, 2n and 4n: what every size costs alike (the start-up) drops out, so
    linear work gives 2 and quadratic work 4. No growth from n to 2n (only
    noise can give it) says nothing, and counts as above every limit."""
    small, middle, large = measures
    if middle <= small:
        return float("inf")
    return (large - middle) / (middle - small)
