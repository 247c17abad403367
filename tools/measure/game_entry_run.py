#!/usr/bin/env python3
"""One headless run through the hub, Water Sort and Parking Order, driven by the automation
protocol: reports the frame that enters each screen, the slowest frame of the three seconds
that follow, peak resident memory, and the time the program takes to exit once its script ends.

    tools/measure/game_entry_run.py [build/app/compendium]

Frames are stepped one command at a time, so each figure is the wall time of one frame plus a
pipe round trip (a few tens of microseconds).
"""
import json
import shutil
import subprocess
import sys
import tempfile
import time


class Session:
    def __init__(self, program, data_dir):
        self.proc = subprocess.Popen(
            [program, "--headless", "--script", "-", "--data-dir", data_dir],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)

    def send(self, command):
        """Answers (reply, milliseconds) for one command."""
        start = time.perf_counter()
        self.proc.stdin.write(json.dumps(command) + "\n")
        self.proc.stdin.flush()
        reply = json.loads(self.proc.stdout.readline())
        return reply, (time.perf_counter() - start) * 1000.0

    def scene(self):
        return self.send({"scene": True})[0]["scene"]

    def active(self, name):
        return self.send({"find": name})[0].get("paths", [])

    def tap_and_watch(self, path, frames=180):
        """Taps an object, then steps frames one by one. Answers the scene reached, the
        frame that changed scene (ms, None when none did) and the slowest frame (ms, index)."""
        before = self.scene()
        reply, tapped = self.send({"tap_object": path})
        if "error" in reply:
            raise SystemExit(f"cannot tap {path}: {reply['error']}")
        entry = tapped / 2.0 if self.scene() != before else None  # a tap is two frames
        slowest = (tapped / 2.0, 0)
        for i in range(1, frames + 1):
            ms = self.send({"frames": 1})[1]
            scene = self.scene()
            if entry is None and scene != before:
                entry = ms
            slowest = max(slowest, (ms, i))
            before = scene
        return before, entry, slowest

    def peak_rss_mb(self):
        with open(f"/proc/{self.proc.pid}/status") as status:
            for line in status:
                if line.startswith("VmHWM:"):
                    return int(line.split()[1]) / 1024.0
        return float("nan")

    def exit_ms(self):
        start = time.perf_counter()
        self.proc.stdin.close()
        self.proc.wait()
        return (time.perf_counter() - start) * 1000.0


def report(label, watched):
    scene, entry, (slowest, index) = watched
    shown = f"{entry:.1f} ms" if entry is not None else "(no scene change)"
    print(f"{label}: entry frame {shown}; slowest of the next 3 s {slowest:.1f} ms "
          f"(frame {index}); now in {scene}")


def back_to_hub(s):
    for _ in range(5):
        if s.scene() == "MainMenu":
            return
        if s.active("LevelPanel"):
            s.tap_and_watch("Canvas/LevelPanel/Header/CloseButton", 30)
        buttons = s.active("HubButton") or s.active("HomeButton")
        if buttons:
            s.tap_and_watch(buttons[0], 120)
        else:
            s.send({"key": "back"})
            s.send({"step": 1})
    raise SystemExit("could not get back to the hub")


def main():
    program = sys.argv[1] if len(sys.argv) > 1 else "build/app/compendium"
    data_dir = tempfile.mkdtemp(prefix="entry-run-")
    try:
        s = Session(program, data_dir)
        _, to_hub = s.send({"step": 6})
        print(f"consent and splash to the hub (6 s simulated): {to_hub:.0f} ms, in {s.scene()}")
        report("hub -> Water Sort", s.tap_and_watch("Canvas/Modes/WaterSortCard"))
        if s.active("GdprPanel"):
            s.tap_and_watch("Canvas/GdprPanel/Card/AcceptButton", 30)
        s.tap_and_watch("Canvas/LevelsButton", 30)  # the list opens only when asked for
        report("Water Sort -> level 1",
               s.tap_and_watch("Canvas/LevelPanel/Viewport/Content/Level1"))
        back_to_hub(s)
        report("hub -> Parking Order", s.tap_and_watch("Canvas/Modes/ParkingOrderCard"))
        print(f"peak resident memory: {s.peak_rss_mb():.1f} MB")
        print(f"exit after the script ends: {s.exit_ms():.1f} ms")
    finally:
        shutil.rmtree(data_dir, ignore_errors=True)


if __name__ == "__main__":
    main()
