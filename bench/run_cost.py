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


def instructions(program, kovar, source, out_dir, revision=None, status=0, says=None):
    """Instructions of one run of `program -w source out_dir/`, counted by
    callgrind; it must end with `status`, saying `says` (see run)."""
    profile = os.path.join(out_dir, "callgrind.out")
    run(["valgrind", "--tool=callgrind", "--callgrind-out-file=" + profile,
         program, "-w", source, out_dir + "/"], environment(kovar, revision), status, says)
    with open(profile) as f:
        totals = re.search(r"^(?:summary|totals): *(\d+)", f.read(), re.M)
    os.remove(profile)
    return int(totals.group(1))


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
