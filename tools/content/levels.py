"""The level table "Configs/tblevel": the records "Game" (the level scene) and "Default" (the fallback
of any other scene), with every field, workers in worker-type order and a building of 25 rooms.

Balance: the platform sinks at 2 units/s once it hangs within reach of the roof, so each room destroyed
buys 12.5 / 2 = 6.25 s. One drill worker falls behind after a few rooms (the level is lost without
purchases); rooms pay enough coins for a new worker every one or two rooms.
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


def main():
    kit.write_asset("Configs/tblevel.json", [level("Game"), level("Default")])
    print("levels: Configs/tblevel with", len(LAYOUT), "rooms")


if __name__ == "__main__":
    main()
