#!/usr/bin/env bash
# Fills a database with a shared service at scale, for the benchmark:
#   1,000 workshops, 300 customers each, 1.5 vehicles per customer,
#   4 visits per vehicle, 3 operation lines per visit, 2 payments per
#   customer, a 40-entry catalogue per workshop, 30 recent-customer rows per
#   workshop, the service-wide code lists and the options row.
#
# The server and database come from ZERKON_DB_HOST / ZERKON_DB_PORT or
# ZERKON_DB_SOCKET, ZERKON_DB_USER, ZERKON_DB_PASSWORD and ZERKON_DB_NAME
# (default "system"). The database is created when missing and the schema
# (schema/schema.sql) is loaded when it holds no tables; schema/upgrade.sql
# runs on every database. A database that
# already holds workshops is left alone unless --replace is given, which
# empties every table first.
#
# Every workshop n signs in as bench<n>@zerkon.test with the password "bench".
# Sizes can be lowered for a quick trial with ZERKON_BENCH_WORKSHOPS and
# ZERKON_BENCH_CUSTOMERS (the other counts follow the ratios above).
#
# Everything is generated on the server with set-based INSERT ... SELECT over
# the sequence engine's seq_1_to_N tables, so the load takes minutes, not hours.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
schema="$here/../schema/schema.sql"

replace=0
for a in "$@"; do
  case "$a" in
    --replace) replace=1 ;;
    -h|--help) sed -n '2,20p' "$0"; exit 0 ;;
    *) echo "unknown argument: $a" >&2; exit 2 ;;
  esac
done

W=${ZERKON_BENCH_WORKSHOPS:-1000}
C=${ZERKON_BENCH_CUSTOMERS:-300}
# Customers with an odd number have two vehicles, the others one: 1.5 each.
V=$(( C + C / 2 ))
db=${ZERKON_DB_NAME:-system}

args=(--no-defaults --default-character-set=utf8mb4 --batch --skip-column-names)
if [ -n "${ZERKON_DB_SOCKET:-}" ]; then
  args+=(--socket="$ZERKON_DB_SOCKET")
else
  args+=(--host="${ZERKON_DB_HOST:-127.0.0.1}" --port="${ZERKON_DB_PORT:-3306}" --protocol=TCP)
fi
[ -n "${ZERKON_DB_USER:-}" ] && args+=(--user="$ZERKON_DB_USER")
# The password travels in the environment, not on the command line.
if [ -n "${ZERKON_DB_PASSWORD:-}" ]; then export MYSQL_PWD="$ZERKON_DB_PASSWORD"; fi

sql()   { mariadb "${args[@]}" "$db" -e "$1"; }
quiet() { mariadb "${args[@]}" "$db"; }
now_ms() { echo $(( $(date +%s%N) / 1000000 )); }
step_start=0
step()  { step_start=$(now_ms); printf '%-44s' "$1" >&2; }
done_() { local t=$(( $(now_ms) - step_start )); printf '%4d.%d s\n' $(( t / 1000 )) $(( t % 1000 / 100 )) >&2; }

case "$db" in *[!A-Za-z0-9_]*) echo "database name must be letters, digits and _" >&2; exit 2 ;; esac
mariadb "${args[@]}" -e "CREATE DATABASE IF NOT EXISTS \`$db\` CHARACTER SET utf8mb4 COLLATE utf8mb4_turkish_ci"

total_start=$(now_ms)
tables=$(sql "SELECT COUNT(*) FROM information_schema.TABLES WHERE TABLE_SCHEMA = DATABASE()")
if [ "$tables" = 0 ]; then
  step "schema"; quiet < "$schema"; done_
fi
# An older database gets the later tables' changes (steps already done do nothing).
quiet < "$here/../schema/upgrade.sql"
firmas=$(sql "SELECT COUNT(*) FROM AT_FIRMA")
if [ "$firmas" != 0 ]; then
  if [ "$replace" = 0 ]; then
    echo "database '$db' already holds $firmas workshops; run with --replace to empty it first" >&2
    exit 1
  fi
  step "emptying the tables"
  for t in $(sql "SELECT TABLE_NAME FROM information_schema.TABLES WHERE TABLE_SCHEMA = DATABASE() AND TABLE_TYPE = 'BASE TABLE'"); do
    sql "TRUNCATE TABLE \`$t\`"
  done
  done_
fi

# Session settings of every generating statement: no per-row uniqueness
# checks (the generated keys are unique by construction) and a large
# in-memory sort/join area.
pre="SET NAMES utf8mb4 COLLATE utf8mb4_turkish_ci; SET SESSION unique_checks = 0, foreign_key_checks = 0;"

step "code lists, options, workshops"
quiet <<SQL
$pre
INSERT INTO AT_GENELKOD (T_FIRMAID, T_EKRAN, T_KOD, T_KODADI) VALUES
  (-7,'GARANTISURETUR',1,'Yıl'), (-7,'GARANTISURETUR',2,'Ay'), (-7,'GARANTISURETUR',3,'Gün'),
  (-7,'ODEMETURU',1,'Nakit'), (-7,'ODEMETURU',2,'Kredi Kartı'), (-7,'ODEMETURU',3,'Evrak'),
  (-7,'ARACMARKA',1,'Alfa Romeo'), (-7,'ARACMARKA',2,'Audi'), (-7,'ARACMARKA',3,'BMW'),
  (-7,'ARACMARKA',4,'Chevrolet'), (-7,'ARACMARKA',5,'Citroën'), (-7,'ARACMARKA',6,'Dacia'),
  (-7,'ARACMARKA',7,'Fiat'), (-7,'ARACMARKA',8,'Ford'), (-7,'ARACMARKA',9,'Honda'),
  (-7,'ARACMARKA',10,'Hyundai'), (-7,'ARACMARKA',11,'Isuzu'), (-7,'ARACMARKA',12,'Jeep'),
  (-7,'ARACMARKA',13,'Kia'), (-7,'ARACMARKA',14,'Land Rover'), (-7,'ARACMARKA',15,'Mazda'),
  (-7,'ARACMARKA',16,'Mercedes-Benz'), (-7,'ARACMARKA',17,'Mini'), (-7,'ARACMARKA',18,'Mitsubishi'),
  (-7,'ARACMARKA',19,'Nissan'), (-7,'ARACMARKA',20,'Opel'), (-7,'ARACMARKA',21,'Peugeot'),
  (-7,'ARACMARKA',22,'Renault'), (-7,'ARACMARKA',23,'Seat'), (-7,'ARACMARKA',24,'Skoda'),
  (-7,'ARACMARKA',25,'Subaru'), (-7,'ARACMARKA',26,'Suzuki'), (-7,'ARACMARKA',27,'Tofaş'),
  (-7,'ARACMARKA',28,'Toyota'), (-7,'ARACMARKA',29,'Volkswagen'), (-7,'ARACMARKA',30,'Volvo');

INSERT INTO AT_OPTIONS (T_VERSIYON, T_VERSIYON_BOYUT, T_VERSIYON_NOT, T_AKTIF)
VALUES ('V07-22.07.08', '24,6 MB', 'Ölçüm verisi', 1);

INSERT INTO AT_FIRMA (T_FIRMAID, T_ADI, T_FIRMAADI, T_TEL, T_ADRES, T_MAIL, T_SIFRE, T_AKTIF,
                      T_RENK_KULLANILSINMI, T_UYARI_SURESI)
SELECT f.seq, 'Yetkili', CONCAT('Oto Servis ', f.seq), CONCAT('(212)', LPAD(f.seq, 3, '0'), '-00-00'),
       'Sanayi Sitesi', CONCAT('bench', f.seq, '@zerkon.test'), MD5('bench'), 1, f.seq % 2, 5
FROM seq_1_to_${W} f;
SQL
done_

step "catalogue ($(( W * 40 )) entries)"
quiet <<SQL
$pre
INSERT INTO AT_KART (T_FIRMAID, T_KARTID, T_KARTADI, T_KARTACIKLAMA, T_TUTAR, T_GARANTI,
                     T_GARANTISURE, T_GARANTISURETUR, T_SIKKULLANILAN, T_AKTIF)
SELECT f.seq, k.seq,
       CONCAT(ELT(1 + (k.seq - 1) % 20, 'Motor Yağı Değişimi', 'Yağ Filtresi', 'Hava Filtresi',
                  'Polen Filtresi', 'Yakıt Filtresi', 'Fren Balatası Ön', 'Fren Balatası Arka',
                  'Fren Diski', 'Triger Seti', 'Buji', 'Akü', 'Silecek Süpürgesi', 'Antifriz',
                  'Rot Balans', 'Lastik Değişimi', 'Klima Gazı', 'Debriyaj Seti', 'Amortisör',
                  'Egzoz Tamiri', 'Genel Bakım İşçiliği'),
              IF(k.seq > 20, ' (Orijinal)', '')),
       '', IF(k.seq % 5 = 0, 0, 100 + k.seq * 35),
       IF(k.seq % 3 = 0, 1, 0), IF(k.seq % 3 = 0, 6, 0), IF(k.seq % 3 = 0, 2, 0),
       IF(k.seq <= 5, 1, 0), 1
FROM seq_1_to_${W} f JOIN seq_1_to_40 k;
SQL
done_

step "customers ($(( W * C )))"
quiet <<SQL
$pre
INSERT INTO AT_MUSTERI (T_FIRMAID, T_MUSTERIID, T_ADI, T_AKTIF, T_TEL, T_TELII, T_ADRES, T_MAIL, T_NOT)
SELECT f.seq, m.seq,
       CASE WHEN m.seq % 7 = 0 THEN
              CONCAT(ELT(1 + (m.seq * 11 + f.seq * 3) % 24, 'Yılmaz', 'Kaya', 'Demir', 'Şahin', 'Çelik',
                         'Yıldız', 'Yıldırım', 'Öztürk', 'Aydın', 'Özdemir', 'Arslan', 'Doğan', 'Kılıç',
                         'Aslan', 'Çetin', 'Kara', 'Koç', 'Kurt', 'Özkan', 'Şimşek', 'Polat', 'Korkmaz',
                         'Erdoğan', 'Aktaş'), ' Lojistik Ltd. Şti.')
            ELSE
              CONCAT(ELT(1 + (m.seq * 7 + f.seq) % 24, 'Ahmet', 'Mehmet', 'Mustafa', 'Ali', 'Hüseyin',
                         'Hasan', 'İbrahim', 'İsmail', 'Osman', 'Yusuf', 'Murat', 'Ömer', 'Ramazan',
                         'Halil', 'Süleyman', 'Abdullah', 'Mahmut', 'Recep', 'Fatma', 'Ayşe', 'Emine',
                         'Hatice', 'Zeynep', 'Elif'), ' ',
                     ELT(1 + (m.seq * 11 + f.seq * 3) % 24, 'Yılmaz', 'Kaya', 'Demir', 'Şahin', 'Çelik',
                         'Yıldız', 'Yıldırım', 'Öztürk', 'Aydın', 'Özdemir', 'Arslan', 'Doğan', 'Kılıç',
                         'Aslan', 'Çetin', 'Kara', 'Koç', 'Kurt', 'Özkan', 'Şimşek', 'Polat', 'Korkmaz',
                         'Erdoğan', 'Aktaş'))
       END,
       CASE WHEN m.seq % 97 = 0 THEN 2 WHEN m.seq % 50 = 0 THEN 0 ELSE 1 END,
       CONCAT('(5', LPAD((f.seq * 7) % 100, 2, '0'), ')', LPAD((m.seq * 37 + f.seq) % 1000, 3, '0'), '-',
              LPAD((m.seq * 13 + f.seq * 7) % 100, 2, '0'), '-', LPAD(m.seq % 100, 2, '0')),
       '(   )   -  -  ',
       CONCAT(ELT(1 + (m.seq + f.seq) % 10, 'Kadıköy', 'Üsküdar', 'Bornova', 'Çankaya', 'Nilüfer',
                  'Osmangazi', 'Karşıyaka', 'Seyhan', 'Tepebaşı', 'Merkez'), ' Mah. ', 1 + m.seq % 40,
              '. Sok. No:', m.seq),
       IF(m.seq % 3 = 0, CONCAT('musteri', m.seq, '@posta.test'), ''),
       IF(m.seq % 10 = 0, ELT(1 + (m.seq DIV 10) % 4, 'Faturalı çalışır', 'Ay sonu öder',
                              'Filo sorumlusu', 'Randevulu gelir'), '')
FROM seq_1_to_${W} f JOIN seq_1_to_${C} m;
SQL
done_

# Vehicle k of a workshop belongs to customer k (k <= C) or, as the second
# vehicle of an odd-numbered customer, to customer 2(k-C)-1. Every tenth
# second vehicle is the passive record of a vehicle handed over to customer
# k-C: same chassis number, so that customer's card lists its visits too.
step "vehicles ($(( W * V )))"
quiet <<SQL
$pre
INSERT INTO AT_MUSTERI_ARAC (T_FIRMAID, T_MUSTERIID, T_ARACID, T_PLAKA, T_MARKA, T_MODEL, T_YIL,
                             T_ARACNOT, T_SASENO, T_AKTIF)
SELECT f.seq,
       IF(k.seq <= ${C}, k.seq, 2 * (k.seq - ${C}) - 1),
       k.seq,
       CONCAT(LPAD(1 + (f.seq * 7 + k.seq) % 81, 2, '0'), ' ',
              SUBSTRING('ABCDEFGHJKLMNPRSTUVYZ', 1 + k.seq % 21, 1),
              SUBSTRING('ABCDEFGHJKLMNPRSTUVYZ', 1 + (k.seq DIV 21) % 21, 1),
              SUBSTRING('ABCDEFGHJKLMNPRSTUVYZ', 1 + (k.seq DIV 441) % 21, 1), ' ',
              100 + (f.seq * 131 + k.seq * 17) % 900),
       1 + (k.seq * 7 + f.seq) % 30,
       ELT(1 + (k.seq * 3) % 12, 'Clio', 'Egea', 'Corolla', 'Focus', 'Astra', 'Golf', 'Megane',
           'Civic', 'i20', 'Passat', 'Linea', 'Doblo'),
       2005 + (k.seq * 5 + f.seq) % 19,
       IF(k.seq % 8 = 0, ELT(1 + (k.seq DIV 8) % 4, 'Filo aracı', 'Sol far kırık', 'Kaskolu',
                             'Lastik oteli'), ''),
       CASE WHEN k.seq > ${C} AND k.seq % 10 = 0
              THEN CONCAT('NMT', LPAD(f.seq, 4, '0'), 'K', LPAD(k.seq - ${C}, 5, '0'), 'TR')
            WHEN k.seq % 10 = 3 THEN NULL
            ELSE CONCAT('NMT', LPAD(f.seq, 4, '0'), 'K', LPAD(k.seq, 5, '0'), 'TR') END,
       CASE WHEN k.seq > ${C} AND k.seq % 10 = 0 THEN 0 WHEN k.seq % 37 = 0 THEN 2 ELSE 1 END
FROM seq_1_to_${W} f JOIN seq_1_to_${V} k;
SQL
done_

step "visits ($(( W * V * 4 )))"
quiet <<SQL
$pre
INSERT INTO AT_MUSTERI_ARAC_BAKIM (T_FIRMAID, T_MUSTERIID, T_ARACID, T_BAKIMID, T_AKTIF, T_TARIH,
                                   T_KM, T_KMSON, T_KISI, T_SONRAKIBAKIMTAR, T_CREATETAR)
SELECT A.T_FIRMAID, A.T_MUSTERIID, A.T_ARACID, b.seq,
       IF((A.T_ARACID * 3 + b.seq) % 41 = 0, 0, 1),
       DATE '2020-01-01' + INTERVAL ((b.seq - 1) * 200 + (A.T_ARACID * 7 + A.T_FIRMAID) % 150) DAY,
       (b.seq - 1) * 15000 + (A.T_ARACID * 977) % 60000 + 5000,
       (b.seq - 1) * 15000 + (A.T_ARACID * 977) % 60000 + 15000,
       IF(b.seq % 2 = 0, 'Kendisi', ''),
       '1989-01-01',
       TIMESTAMP(DATE '2020-01-01' + INTERVAL ((b.seq - 1) * 200 + (A.T_ARACID * 7 + A.T_FIRMAID) % 150) DAY,
                 '09:00:00') + INTERVAL (A.T_ARACID * 61 + b.seq) % 28000 SECOND
FROM AT_MUSTERI_ARAC A JOIN seq_1_to_4 b;
SQL
done_

# Operation lines, in slices of workshops so that no transaction grows huge.
step "operation lines ($(( W * V * 12 )))"
slice=100
for (( lo = 1; lo <= W; lo += slice )); do
  hi=$(( lo + slice - 1 ))
  quiet <<SQL
$pre
INSERT INTO AT_MUSTERI_ARAC_BAKIM_P (T_FIRMAID, T_MUSTERIID, T_ARACID, T_BAKIMID, T_SIRAID, T_ISLEMID,
                                     T_ADET, T_TUR, T_BIRIMFIYAT, T_TUTAR, T_ACIKLAMA, T_GARANTI,
                                     T_GARANTISURE, T_GARANTISURETUR, T_AKTIF)
SELECT B.T_FIRMAID, B.T_MUSTERIID, B.T_ARACID, B.T_BAKIMID, s.seq,
       1 + (B.T_ARACID * 3 + B.T_BAKIMID * 5 + s.seq * 7) % 40,
       1 + (s.seq + B.T_BAKIMID) % 3,
       IF(s.seq = 3 AND (B.T_ARACID + B.T_BAKIMID) % 4 = 0, 0, 1),
       50 + ((B.T_ARACID * 13 + s.seq * 31 + B.T_BAKIMID) % 40) * 25,
       (1 + (s.seq + B.T_BAKIMID) % 3) * (50 + ((B.T_ARACID * 13 + s.seq * 31 + B.T_BAKIMID) % 40) * 25),
       IF(s.seq = 2, 'Orijinal parça', ''),
       IF(s.seq = 1, 1, 0), IF(s.seq = 1, 6, 0), IF(s.seq = 1, 2, 0),
       1
FROM AT_MUSTERI_ARAC_BAKIM B JOIN seq_1_to_3 s
WHERE B.T_FIRMAID BETWEEN ${lo} AND ${hi};
SQL
done
done_

step "payments ($(( W * C * 2 )))"
quiet <<SQL
$pre
INSERT INTO AT_MUSTERI_HESAP (T_HESAPID, T_FIRMAID, T_MUSTERIID, T_TARIH, T_TUTAR, T_ODEMETURU,
                              T_ACIKLAMA, T_CREATEUSER, T_AKTIF, T_CREATETAR)
SELECT h.seq, f.seq, (h.seq + 1) DIV 2,
       DATE '2020-03-01' + INTERVAL (h.seq * 3 + f.seq) % 1400 DAY,
       100 + ((h.seq * 37 + f.seq) % 20) * 50,
       1 + h.seq % 3,
       IF(h.seq % 5 = 0, 'Taksit', ''),
       0, IF(h.seq % 53 = 0, 0, 1),
       TIMESTAMP(DATE '2020-03-01' + INTERVAL (h.seq * 3 + f.seq) % 1400 DAY, '15:00:00')
FROM seq_1_to_${W} f JOIN seq_1_to_$(( C * 2 )) h;
SQL
done_

step "recent customers ($(( W * 30 )))"
quiet <<SQL
$pre
INSERT INTO AT_SON_BAKILAN (T_FIRMAID, T_MUSTERIID, T_ARACID, T_CREATETAR)
SELECT f.seq, 1 + (r.seq * 37 + f.seq) % ${C}, IF(r.seq % 3 = 0, NULL, 1 + (r.seq * 37 + f.seq) % ${C}),
       TIMESTAMP('2024-06-01 08:00:00') + INTERVAL r.seq MINUTE
FROM seq_1_to_${W} f JOIN seq_1_to_30 r;
SQL
done_

step "announcements ($(( 400 + W * 2 ))) and read marks ($(( W * 100 )))"
quiet <<SQL
$pre
INSERT INTO AT_DUYURU (T_DUYURU_ID, T_KONU, T_METIN, T_GECERLILIKTAR, T_AKTIF, T_FIRMAID)
SELECT d.seq, CONCAT('Duyuru ', d.seq, ': programda yenilikler'),
       CONCAT('Duyuru ', d.seq, CHAR(13), CHAR(10), REPEAT('Bakım ve hesap ekranları güncellendi. ', 1 + d.seq % 8)),
       IF(d.seq % 7 = 0, DATE '2024-01-01' + INTERVAL d.seq DAY, IF(d.seq % 3 = 0, NULL, DATE '2035-01-01')),
       IF(d.seq % 50 = 0, 0, 1), 0
FROM seq_1_to_400 d;
INSERT INTO AT_DUYURU (T_DUYURU_ID, T_KONU, T_METIN, T_GECERLILIKTAR, T_AKTIF, T_FIRMAID)
SELECT 400 + (f.seq - 1) * 2 + k.seq, CONCAT('Firmanıza özel duyuru ', k.seq), 'Hesabınızla ilgili bilgi.',
       NULL, 1, f.seq
FROM seq_1_to_${W} f JOIN seq_1_to_2 k;
INSERT INTO AT_DUYURU_FIRMA (T_DUYURU_ID, T_FIRMAID)
SELECT d.seq, f.seq FROM seq_1_to_${W} f JOIN seq_1_to_400 d WHERE (d.seq + f.seq) % 4 = 0;
SQL
done_

step "statistics"
sql "ANALYZE TABLE AT_FIRMA, AT_KART, AT_MUSTERI, AT_MUSTERI_ARAC, AT_MUSTERI_ARAC_BAKIM, AT_MUSTERI_ARAC_BAKIM_P, AT_MUSTERI_HESAP, AT_SON_BAKILAN, AT_DUYURU, AT_DUYURU_FIRMA" >/dev/null
done_

printf 'done in %d s: database %s, sign in as bench1@zerkon.test .. bench%s@zerkon.test, password "bench"\n' \
  $(( ($(now_ms) - total_start) / 1000 )) "$db" "$W" >&2
