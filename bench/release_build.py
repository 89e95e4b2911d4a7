"""The optimised configuration of the program that the benchmarks measure."""
import os
import subprocess

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def build_release():
    """Builds the program in the optimised configuration and returns the build directory."""
    build = os.path.join(TOP, "build-release")
    subprocess.run([os.path.join(TOP, "scripts", "install-deps")], check=True)
    subprocess.run(["cmake", "-S", TOP, "-B", build, "-G", "Ninja", "-DCMAKE_BUILD_TYPE=Release"],
                   check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", build, "--target", "mirelchop", "catalogues"], check=True)
    return build
