"""The texts of the UI packages in the 20 languages of the game, by their English text.

Numbers are set by the code, so only words are here. Names stay as they are in every language (NAMES).
French puts a no-break space before "!" and "…" closes every "loading" line.
"""

NAMES = {"Wreck Crew"}

_KEYS = ["Loading…", "Level Complete!", "Level Failed", "LEVEL 1", "Upgrades", "Next", "Retry"]

_ROWS = {
    "en_US": ["Loading…", "Level Complete!", "Level Failed", "LEVEL 1", "Upgrades", "Next", "Retry"],
    "zh_CN": ["加载中…", "过关啦！", "闯关失败", "第1关", "升级", "下一关", "重试"],
    "zh_TW": ["載入中…", "過關啦！", "闖關失敗", "第1關", "升級", "下一關", "重試"],
    "pt": ["Carregando…", "Fase concluída!", "Fase não concluída", "FASE 1", "Melhorias", "Próxima", "Repetir"],
    "ru": ["Загрузка…", "Уровень пройден!", "Уровень провален", "УРОВЕНЬ 1", "Улучшения", "Далее", "Заново"],
    "ja": ["読み込み中…", "ステージクリア！", "ステージ失敗", "ステージ1", "パワーアップ", "次へ", "リトライ"],
    "es": ["Cargando…", "¡Nivel superado!", "Nivel fallido", "NIVEL 1", "Mejoras", "Siguiente", "Reintentar"],
    "ko": ["불러오는 중…", "레벨 클리어!", "레벨 실패", "레벨 1", "업그레이드", "다음", "다시 하기"],
    "id": ["Memuat…", "Tahap selesai!", "Tahap gagal", "TAHAP 1", "Peningkatan", "Lanjut", "Ulangi"],
    "de": ["Wird geladen…", "Stufe geschafft!", "Stufe verloren", "STUFE 1", "Verbesserungen", "Weiter", "Nochmal"],
    "ms": ["Memuatkan…", "Tahap selesai!", "Tahap gagal", "TAHAP 1", "Naik taraf", "Seterusnya", "Cuba lagi"],
    "th": ["กำลังโหลด…", "ผ่านด่านแล้ว!", "ไม่ผ่านด่าน", "ด่าน 1", "อัปเกรด", "ถัดไป", "เล่นอีกครั้ง"],
    "vi": ["Đang tải…", "Qua màn rồi!", "Thất bại", "MÀN 1", "Nâng cấp", "Tiếp", "Chơi lại"],
    "ar": ["جارٍ التحميل…", "اكتمل المستوى!", "فشلت المحاولة", "المستوى 1", "الترقيات", "التالي", "أعد المحاولة"],
    "it": ["Caricamento…", "Livello superato!", "Livello fallito", "LIVELLO 1", "Potenziamenti", "Avanti", "Riprova"],
    "fr": ["Chargement…", "Niveau réussi\u00a0!", "Niveau échoué", "NIVEAU 1", "Améliorations", "Suivant", "Rejouer"],
    "tr": ["Yükleniyor…", "Bölüm geçildi!", "Bölüm başarısız", "BÖLÜM 1", "Geliştirmeler", "Sonraki", "Tekrar dene"],
    "uk": ["Завантаження…", "Рівень пройдено!", "Рівень провалено", "РІВЕНЬ 1", "Покращення", "Далі", "Ще раз"],
    "pl": ["Ładowanie…", "Poziom ukończony!", "Poziom przegrany", "POZIOM 1", "Ulepszenia", "Dalej", "Jeszcze raz"],
    "nl": ["Laden…", "Niveau gehaald!", "Niveau mislukt", "NIVEAU 1", "Verbeteringen", "Volgende", "Opnieuw"],
}

TRANSLATIONS = {code: dict(zip(_KEYS, row)) for code, row in _ROWS.items()}
