#!/usr/bin/env python3
"""bench-commands.py RUNS NAME=COMMAND LIMIT=COMMAND: times two whole commands
side by side in one run, turn about, and prints each median and the ratio of
the first to the second (its limit)."""
import statistics
import subprocess
import sys
import time


def main():
    runs = int(sys.argv[1])
    (name, command), (limit_name, limit) = (arg.split("=", 1) for arg in sys.argv[2:4])
    times = {name: [], limit_name: []}
    for _ in range(runs):
        for label, line in ((name, command), (limit_name, limit)):
            start = time.perf_counter()
            subprocess.run(line, shell=True, check=True, stdout=subprocess.DEVNULL)
            times[label].append(time.perf_counter() - start)
    median = {label: statistics.median(values) * 1000 for label, values in times.items()}
    print(f"{name}: {median[name]:.2f} ms, {limit_name}: {median[limit_name]:.2f} ms, "
          f"ratio {median[name] / median[limit_name]:.3f} (median of {runs} runs each)")


if __name__ == "__main__":
    main()
