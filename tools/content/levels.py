"""The level table "Configs/tblevel": the records "Game" (the level scene's record of a table without
designed levels) and "Default" (the fallback of any other scene), and the designed levels "Level1" ..
"Level30" that the level scene plays by the level number (the game repeats the last ten, stronger,
after them). Workers are listed in worker-type order.

Balance: the platform sinks at its speed once it hangs within reach of the roof, so each room destroyed
buys 12.5 / speed seconds. The crew's damage grows by one per room ever destroyed (the bomb by two, the
hammer by three), so the rooms' hit points are planned against the rooms a player has destroyed when
reaching the level (winning every level first time), times a difficulty that rises with the level:
buying workers and the iron ball matter at level 30 as at level 3. New things arrive over the first
levels (sleeping rooms, gyms, police, taller towers) and every tenth level is a "boss" building.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import kit  # noqa: E402

BASE, NORMAL, SLEEPING, GYM, POLICE = range(5)
DRILL, CHAINSAW, BOMB, SLINGSHOT, HAMMER = range(5)

# The "GameMain" package's icons of the three buy buttons: "ui://" + package id + item id.
ICON_PACKAGE = "itbhc66y"
ICONS = {DRILL: "ui://" + ICON_PACKAGE + "drl01", BOMB: "ui://" + ICON_PACKAGE + "bmb02",
         HAMMER: "ui://" + ICON_PACKAGE + "hmr03"}

# From the ground floor up; the top rooms fall first.
LAYOUT = [BASE, NORMAL, SLEEPING, NORMAL, POLICE, GYM, NORMAL, SLEEPING, NORMAL, GYM, POLICE, NORMAL, SLEEPING,
          NORMAL, GYM, NORMAL, POLICE, SLEEPING, NORMAL, GYM, NORMAL, SLEEPING, POLICE, GYM, NORMAL]


def rooms():
    out = []
    top = len(LAYOUT) - 1
    for i, t in enumerate(LAYOUT):
        depth = top - i  # 0 for the top room
        hp = 500 if t == BASE else 60 + 14 * depth
        if t == POLICE:
            hp = int(hp * 0.8)  # shooters on top: a quicker room, but it hurts
        coin = 12 + depth // 2 + (6 if t == POLICE else 0)
        energy = 3 + depth // 6
        out.append({"room_type": t, "max_hp": hp, "coin": coin, "energy": energy})
    return out


def worker(t, hp, damage, interval, speed):
    return {"worker_type": t, "max_hp": hp, "damage": damage, "attack_interval": interval, "move_speed": speed}


def level(name):
    return {
        "level_name": name,
        "initial_coin": 40,
        "max_attack_distance": 14.0,
        "lst_commodity": [
            {"type": DRILL, "price": 20, "icon_url": ICONS[DRILL]},
            {"type": BOMB, "price": 35, "icon_url": ICONS[BOMB]},
            {"type": HAMMER, "price": 60, "icon_url": ICONS[HAMMER]},
        ],
        "lst_initial_worker": [DRILL],
        "unlock_hammer_layer": 10,
        "workplatform_hp": 150,
        "workplatform_speed": 2.0,
        "iron_ball_max_energy": 60,
        "lst_room_data": rooms(),
        "lst_worker_data": [
            worker(DRILL, 100, 6, 0.5, 10.0),
            worker(CHAINSAW, 100, 8, 0.5, 10.0),
            worker(BOMB, 100, 25, 2.0, 0.0),
            worker(SLINGSHOT, 100, 10, 1.0, 0.0),
            worker(HAMMER, 100, 22, 1.0, 8.0),
        ],
        "lst_enemy_data": [{"enemy_type": 0, "max_hp": 100, "damage": 3, "attack_interval": 1.0, "move_speed": 4.0}],
    }


DESIGNED = 30
BOSS_EVERY = 10
ROOM_HEIGHT = 12.5


def room_count(n):
    """Rooms above the base: a taller tower every few levels, a boss building every tenth."""
    count = 10 + n * 2 // 3 + (n - 1) // 5 * 2
    if n % BOSS_EVERY == 0:
        count = count * 13 // 10
    return min(count, 60)


def rooms_before(n):
    """The rooms a player who wins every level first time has destroyed on reaching level n (base included)."""
    return sum(room_count(k) + 1 for k in range(1, n))


def kinds(n, count):
    """The room kinds from the ground floor up (base excluded): what level n has unlocked, in a fixed
    pattern so the table is the same on every run."""
    unlocked = [NORMAL]
    if n >= 2:
        unlocked.append(SLEEPING)
    if n >= 3:
        unlocked.append(GYM)
    police_every = 0 if n < 4 else max(4, 7 - n // 8)  # a police room every so many floors
    if n % BOSS_EVERY == 0:
        police_every = max(3, police_every - 1)
    out = []
    for i in range(count):
        top = count - 1 - i  # 0 for the top room
        if police_every and top % police_every == police_every - 1:
            out.append(POLICE)
        else:
            out.append(unlocked[(i * 7 + n) % len(unlocked)])
    return out


def difficulty(n):
    """How many drill hits of the level's strength a room takes, relative to level 1."""
    late = max(0, n - 20)  # past level 20 the curve flattens: a wall there would end the game
    return 1.0 + 0.05 * (n - 1 - late) + 0.025 * late + (0.15 if n % BOSS_EVERY == 0 else 0.0)


def designed_rooms(n):
    count = room_count(n)
    layout = kinds(n, count)
    strength = (6 + rooms_before(n)) / 6.0  # the drill's damage at the level against its base 6
    out = [{"room_type": BASE, "max_hp": int(round(300 * strength * difficulty(n))), "coin": 0, "energy": 0}]
    for i, t in enumerate(layout):
        depth = count - 1 - i  # 0 for the top room
        hits = (7 + 2.2 * depth) * difficulty(n)
        hp = hits * 6 * strength
        if t == POLICE:
            hp *= 0.8  # shooters on top: a quicker room, but it hurts
        # The lowest floors fall to the ball, whose coins come too late to spend: they pay little.
        coin = 5 if i < 3 else 10 + (6 if t == POLICE else 0) + (3 if t == GYM else 0)
        energy = 4 if t == SLEEPING else 3
        out.append({"room_type": t, "max_hp": max(1, int(round(hp))), "coin": coin, "energy": energy})
    return out


def designed_level(n):
    record = level("Level%d" % n)
    record["lst_room_data"] = designed_rooms(n)
    count = room_count(n)
    record["initial_coin"] = 40 + 5 * (n // 5)
    record["workplatform_hp"] = 150 + 5 * (n // 5)
    record["workplatform_speed"] = round(1.5 + min(n - 1, 20) * 0.04, 2)
    # The ball finishes the building's lowest floors: its charge is most of the rooms' energy, so the
    # coins it wins at the end (which nothing can spend) are few.
    energy = sum(r["energy"] for r in record["lst_room_data"])
    record["iron_ball_max_energy"] = int(energy * 0.88)
    police = record["lst_enemy_data"][0]
    police["damage"] = 3 + min(n, 20) // 2 + max(0, n - 20) // 4
    # The hammer arrives with level 2: level 1's rooms are all it takes, so only a win unlocks it.
    record["unlock_hammer_layer"] = room_count(1) + 1
    # The hammer strikes three bonus points a second, the drill two and the bomb one: priced so that
    # the hammer is the best buy once shown and the bomb the cheapest but weakest, so a player who
    # always takes the cheapest button falls behind.
    record["lst_commodity"][1]["price"] = 15
    record["lst_commodity"][2]["price"] = 20
    return record


def main():
    table = [level("Game"), level("Default")] + [designed_level(n) for n in range(1, DESIGNED + 1)]
    kit.write_asset("Configs/tblevel.json", table)
    print("levels: Configs/tblevel with", DESIGNED, "designed levels of", room_count(1) + 1, "to",
          max(room_count(n) for n in range(1, DESIGNED + 1)) + 1, "rooms")


if __name__ == "__main__":
    main()
